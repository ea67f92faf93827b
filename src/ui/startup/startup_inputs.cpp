// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/startup_inputs.h"

#include "show_correct.h"
#include "startup/images.h"

// Bundles the caller's bank loader, moved in and not run here, with views that borrow the built-in
// base64 texts; the values follow the struct's field order.
StartupInputs StartupInputs::built_in(std::function<QuestionBank()> load_bank)
{
    return StartupInputs{std::move(load_bank),
                         QByteArrayView(LOGO_B64.data(), qsizetype(LOGO_B64.size())),
                         QByteArrayView(FAVICON_B64.data(), qsizetype(FAVICON_B64.size())),
                         entropy_shuffle(), SHOW_CORRECT};
}
