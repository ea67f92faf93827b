// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Memory that is about to be filled once, backed by transparent huge pages where the system has
// them. The first touch of a fresh 4 KiB page costs a page fault, which on a virtual machine can
// take 10 us or more; a huge page is one fault for 512 small ones.
#pragma once

#include <cstddef>

/// Asks the kernel to back every whole aligned 2 MiB page inside the `size` bytes at `data`
/// with one transparent huge page; a smaller buffer holds none and is left alone. Such a page
/// takes 2 MiB of memory at its first touch, however little of it is then filled. Where the
/// system declines or has none, the memory stays as it was. Never fails.
void prefer_huge_pages(void *data, std::size_t size);

/// The size of one huge page region: 2 MiB.
inline constexpr std::size_t HUGE_PAGE_SIZE = std::size_t(2) << 20;

/// A region of HUGE_PAGE_SIZE bytes, aligned to it, that the kernel is asked to back with one
/// huge page; null where the system has no such pages or the memory cannot be had. Give it back
/// with release_huge_page().
void *allocate_huge_page();

/// Gives back a region from allocate_huge_page().
void release_huge_page(void *page);
