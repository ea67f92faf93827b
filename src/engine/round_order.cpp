// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round_order.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <optional>

RoundShuffle shuffle_with(std::mt19937_64 generator)
{
    return [generator](std::vector<std::size_t> &round) mutable {
        std::shuffle(round.begin(), round.end(), generator);
    };
}

std::mt19937_64 entropy_generator()
{
    // 624 words fill the generator's 312 64-bit words of state. They are asked for in one
    // call: std::random_device draws a word at a time, and where its default source is the
    // processor's seed instruction a draw can cost 20 us under a hypervisor, 12 ms in all.
    std::array<std::uint32_t, std::mt19937_64::state_size * 2> words;
    QRandomGenerator::system()->generate(words.begin(), words.end());
    std::seed_seq sequence(words.begin(), words.end());
    return std::mt19937_64(sequence);
}

RoundShuffle entropy_shuffle()
{
    return [generator = std::optional<std::mt19937_64>()](std::vector<std::size_t> &round) mutable {
        if (!generator)
            generator = entropy_generator();
        std::shuffle(round.begin(), round.end(), *generator);
    };
}
