// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Large buffers that are about to be filled once, backed by transparent huge pages.
#pragma once

#include <cstddef>

/// Asks the kernel to back every whole aligned 2 MiB page inside the `size` bytes at `data`
/// with one transparent huge page; a smaller buffer holds none and is left alone. Such a page
/// takes 2 MiB of memory at its first touch, however little of it is then filled. Where the
/// kernel declines, the memory stays as it was. Never fails.
void prefer_huge_pages(void *data, std::size_t size);
