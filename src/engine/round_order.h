// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a round's asking order comes from: a uniformly random permutation drawn from a
// generator whose whole state is seeded once per run from the system's entropy.
#pragma once

#include <cstddef>
#include <functional>
#include <random>
#include <vector>

/// Puts the questions of a new round (indices, in bank order) into asking order.
using RoundShuffle = std::function<void(std::vector<std::size_t> &round)>;

/// A shuffle in which every permutation is equally likely, drawing from `generator`.
RoundShuffle shuffle_with(std::mt19937_64 generator);

/// A generator whose whole state is seeded from the system's entropy source: every order of
/// even a large round can occur, not just those reachable from one 64-bit seed.
std::mt19937_64 entropy_generator();

/// The program's shuffle: as shuffle_with(entropy_generator()), but the generator is seeded
/// when the first round is dealt, so start-up reads no entropy at all.
RoundShuffle entropy_shuffle();
