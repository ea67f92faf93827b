// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round_order.h"

#include <algorithm>
#include <array>

RoundShuffle shuffle_with(std::mt19937_64 generator)
{
    return [generator](std::vector<std::size_t> &round) mutable {
        std::shuffle(round.begin(), round.end(), generator);
    };
}

std::mt19937_64 entropy_generator()
{
    // 624 words fill the generator's 312 64-bit words of state.
    std::random_device device;
    std::array<std::random_device::result_type, std::mt19937_64::state_size * 2> words;
    std::generate(words.begin(), words.end(), std::ref(device));
    std::seed_seq sequence(words.begin(), words.end());
    return std::mt19937_64(sequence);
}
