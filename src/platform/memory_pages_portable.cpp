// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// No huge pages to ask for: memory is used as it comes.
#include "platform/memory_pages.h"

void *allocate_huge_page()
{
    return nullptr;
}

void release_huge_page(void *) {}
