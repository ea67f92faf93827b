// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's bank: the embedded one when the build has it (the file system is then never
// looked at), else questions.csv beside the program or in the working directory.
#include "load_questions.h"

#include "bank_file.h"
#include "bank_loader.h"
#include "embedded_bank.h"

#include <QCoreApplication>
#include <QDir>

QuestionBank load_questions()
{
    if (EMBEDDED_DATA) {
        return load_embedded_bank(QByteArrayView(EMBEDDED_DATA->data(), EMBEDDED_DATA->size()),
                                  QStringLiteral("embedded bank"));
    }
    const QString program_dir = QCoreApplication::applicationDirPath();
    const QString working_dir = QDir::currentPath();
    const QString path = find_questions_csv(program_dir, working_dir);
    const QString looked_in =
        QStringLiteral("%1 and %2")
            .arg(QDir::toNativeSeparators(program_dir), QDir::toNativeSeparators(working_dir));
    return parse_csv_bank(read_bank_file(path, looked_in), QDir::toNativeSeparators(path));
}
