#pragma once

#include <cstdint>

struct GameState;

// A 64-bit FNV-1a digest of every field and every pool array of the record, field
// by field (never the padding), doubles by their exact bits. Two runs that digest
// alike after every frame played the same game.
std::uint64_t DigestGameState(const GameState& state);
