// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A region of memory that is about to be filled once, backed by one transparent huge page where
// the system has them: the pictures' pixels at start-up. The first touch of a fresh 4 KiB page
// costs a page fault, which on a virtual machine can take 10 us or more; a huge page is one fault
// for 512 small ones.
#pragma once

#include <cstddef>

/// The size of one huge page region: 2 MiB.
inline constexpr std::size_t HUGE_PAGE_SIZE = std::size_t(2) << 20;

/// A region of HUGE_PAGE_SIZE bytes, aligned to it, that the kernel is asked to back with one
/// huge page; null where the system has no such pages or the memory cannot be had. Give it back
/// with release_huge_page().
void *allocate_huge_page();

/// Gives back a region from allocate_huge_page().
void release_huge_page(void *page);
