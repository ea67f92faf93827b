// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_lint.h"

#include "question_preview.h"

#include <QStringList>

namespace {

// Width comes first, so a QSize of 800 by 600 reads "800 x 600" in the messages.
QString size_text(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

} // namespace

// Measures each entry at both window sizes, then turns every overflow into a finding. An entry
// yields at most four: the question first, then its three answers. `entry_lines` needs an element
// for every entry of `bank`, as it is indexed without a check.
std::vector<LintFinding> lint_screen(const QuestionBank &bank, const std::vector<int> &entry_lines,
                                     const QString &)
{
    std::vector<LintFinding> findings;
    // Returns before the preview is built, so an empty bank costs no window.
    if (bank.empty())
        return findings;
    // One window for the whole bank: each entry rebuilds only the question screen. Entries
    // take the two sizes in turns, so that each starts at the size the one before ended at
    // and needs one build and one resize.
    QuestionPreview preview(bank, false);
    // `rooms` below uses the same indices, so messages name the initial size first, whichever size
    // was measured first.
    const std::array<QSize, 2> sizes{WINDOW_SIZE, MINIMUM_WINDOW_SIZE};
    for (std::size_t i = 0; i < bank.size(); ++i) {
        std::array<ScreenRoom, 2> rooms;
        // Entry 0 starts at sizes[0] and ends at sizes[1]; entry 1 starts at sizes[1] and ends at
        // sizes[0].
        const std::size_t first = i % 2;
        preview.show_entry(i, std::nullopt, sizes[first]);
        // Has to be read before the resize below, which changes the room being measured.
        rooms[first] = preview.room();
        preview.resize(sizes[1 - first]);
        rooms[1 - first] = preview.room();

        const int line = entry_lines[i];
        QStringList question_cut;
        for (std::size_t s = 0; s < sizes.size(); ++s) {
            // An exact fit is no finding: 3 lines in room for 3 pass, 4 lines are reported.
            if (rooms[s].question_lines > rooms[s].question_lines_room)
                question_cut << QStringLiteral("at %1 it needs %2 lines and the card shows %3")
                                    .arg(size_text(sizes[s]))
                                    .arg(rooms[s].question_lines)
                                    .arg(rooms[s].question_lines_room);
        }
        // Both sizes share one finding, their parts joined by a semicolon, so a question is not
        // reported twice.
        if (!question_cut.isEmpty())
            findings.push_back({line, QStringLiteral("the question is cut off: ") +
                                          question_cut.join(QStringLiteral("; "))});
        for (std::size_t a = 0; a < 3; ++a) {
            QStringList answer_cut;
            for (std::size_t s = 0; s < sizes.size(); ++s) {
                if (rooms[s].answer_width[a] > rooms[s].button_room[a])
                    answer_cut << QStringLiteral(
                                      "at %1 its text needs %2 px and the button shows %3 px")
                                      .arg(size_text(sizes[s]))
                                      .arg(rooms[s].answer_width[a])
                                      .arg(rooms[s].button_room[a]);
            }
            if (!answer_cut.isEmpty())
                findings.push_back(
                    {line, QStringLiteral("answer %1 is cut off: %2")
                               .arg(answer_letter(a), answer_cut.join(QStringLiteral("; ")))});
        }
    }
    return findings;
}
