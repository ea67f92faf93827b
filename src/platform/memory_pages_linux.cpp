// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/memory_pages.h"

#include <cstdint>

#include <sys/mman.h>

void *allocate_huge_page()
{
    // Twice the size, then the parts before and after an aligned page are given back.
    void *mapped = mmap(nullptr, 2 * HUGE_PAGE_SIZE, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    auto *start = static_cast<unsigned char *>(mapped);
    auto *page = reinterpret_cast<unsigned char *>(
        (reinterpret_cast<std::uintptr_t>(start) + HUGE_PAGE_SIZE - 1) & ~(HUGE_PAGE_SIZE - 1));
    if (page > start)
        munmap(start, std::size_t(page - start));
    munmap(page + HUGE_PAGE_SIZE,
           std::size_t(start + 2 * HUGE_PAGE_SIZE - (page + HUGE_PAGE_SIZE)));
    madvise(page, HUGE_PAGE_SIZE, MADV_HUGEPAGE);
    return page;
}

void release_huge_page(void *page)
{
    munmap(page, HUGE_PAGE_SIZE);
}
