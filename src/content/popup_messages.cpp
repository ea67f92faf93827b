// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popup_messages.h"

const QStringList POPUP_MESSAGES = {
    QStringLiteral("More than 3,500 students use the free and openly accessible courses of the "
                   "TALUVE online Academy."),
    QStringLiteral(
        "More than 1,000 PCs have been donated by TALUVE and Pelmarin to schools in Africa."),
    QStringLiteral(
        "More than 300,000 topics of the TALUVE online Academy have been studied so far."),
    QStringLiteral(
        "More than 20,000 lesson quizzes have been correctly answered by enrolled students."),
    QStringLiteral("More than 2,500,000 points have been earned by the diligent students of the "
                   "TALUVE online Academy."),
};
