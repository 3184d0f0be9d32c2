#include "projectile/bullet_motion.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "state/game_state.h"
#include "state/play_field.h"

namespace {

// A word with at least this many dirty slots moves all 64 in one sweep; a sparser
// one moves its live bullets one by one.
constexpr int kWholeWordFrom = 16;

// cos and sin of bullet i's angle, worked out again only when the angle is not the
// one they were worked out for, bit for bit: the move is then exactly
// x += cos(angle) x speed whether they are reused or not. Only a turning bullet (or
// a new one) pays for them.
void RefreshDirection(GameState& s, int i) {
    const double angle = s.bulletAngle[i];
    if (std::bit_cast<std::uint64_t>(angle) == std::bit_cast<std::uint64_t>(s.bulletDirAngle[i]))
        return;
    s.bulletDirAngle[i] = angle;
    s.bulletDirCos[i] = std::cos(angle);
    s.bulletDirSin[i] = std::sin(angle);
}

// Two bullets' worth of one field. The sweep does the same arithmetic as the move
// of a single bullet, two lanes at a time, and each lane rounds exactly as the
// scalar operation does, so both give the same bits.
using Lanes = double __attribute__((vector_size(16)));
using LaneMask = std::int64_t __attribute__((vector_size(16)));
constexpr int kLanes = 2;

template <typename Real>
Real Splat(double v) {
    if constexpr (sizeof(Real) == sizeof(double))
        return v;
    else
        return Real{v, v};
}

Lanes LoadLanes(const double* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void StoreLanes(double* p, Lanes v) { std::memcpy(p, &v, sizeof v); }

// The move of one bullet (Real double, Mask bool) or of two (Lanes, LaneMask): move,
// then speed up or slow down towards the limit (the last step may overshoot it by
// less than one accel, after which the speed stays put), then turn. Returns whether
// the bullet needs looking at after its draw.
template <typename Real, typename Mask>
Mask MoveRule(Real& x, Real& y, Real& speed, Real& angle, Real turn, Real accel, Real limit,
              Real dirCos, Real dirSin, Real playerX, Real playerY, Real nearSquared) {
    const Real zero = Splat<Real>(0.0);
    const Real v = speed;
    x = x + dirCos * v;
    y = y + dirSin * v;
    // Bitwise, not short-circuit: no branch, so the lanes need none either.
    const Mask change = Mask((accel > zero) & (v < limit)) | Mask((accel < zero) & (v > limit));
    speed = change ? v + accel : v;
    angle = angle + turn;

    const Real dx = x - playerX;
    const Real dy = y - playerY;
    const Real d2 = dx * dx + dy * dy;
    const Mask near = Mask(d2 < nearSquared) | Mask(d2 != d2);
    const Mask outside = Mask(x < zero) | Mask(x > Splat<Real>(kFieldWidth)) | Mask(y < zero) |
                         Mask(y > Splat<Real>(kFieldHeight));
    return Mask(near | outside);
}

std::uint64_t MoveOne(GameState& s, int i, double nearSquared) {
    const bool attention = MoveRule<double, bool>(
        s.bulletX[i], s.bulletY[i], s.bulletSpeed[i], s.bulletAngle[i], s.bulletTurn[i],
        s.bulletAccel[i], s.bulletSpeedLimit[i], s.bulletDirCos[i], s.bulletDirSin[i], s.playerX,
        s.playerY, nearSquared);
    return std::uint64_t(attention) << (i % 64);
}

// All 64 slots, live or not. A free slot is either dirty, and zeroed later in this
// pass whatever the sweep leaves in it, or clean: every field zero and the direction
// that of angle 0, which the sweep leaves exactly zero. So no slot needs a test.
std::uint64_t MoveWhole(GameState& s, int first, double nearSquared) {
    const Lanes playerX = Splat<Lanes>(s.playerX);
    const Lanes playerY = Splat<Lanes>(s.playerY);
    const Lanes near = Splat<Lanes>(nearSquared);
    std::uint64_t attention = 0;
    for (int j = 0; j < 64; j += kLanes) {
        const int i = first + j;
        Lanes x = LoadLanes(s.bulletX + i);
        Lanes y = LoadLanes(s.bulletY + i);
        Lanes speed = LoadLanes(s.bulletSpeed + i);
        Lanes angle = LoadLanes(s.bulletAngle + i);
        const LaneMask look = MoveRule<Lanes, LaneMask>(
            x, y, speed, angle, LoadLanes(s.bulletTurn + i), LoadLanes(s.bulletAccel + i),
            LoadLanes(s.bulletSpeedLimit + i), LoadLanes(s.bulletDirCos + i),
            LoadLanes(s.bulletDirSin + i), playerX, playerY, near);
        StoreLanes(s.bulletX + i, x);
        StoreLanes(s.bulletY + i, y);
        StoreLanes(s.bulletSpeed + i, speed);
        StoreLanes(s.bulletAngle + i, angle);
        attention |= std::uint64_t(look[0] != 0) << j | std::uint64_t(look[1] != 0) << (j + 1);
    }
    return attention;
}

}  // namespace

std::uint64_t MoveBulletWord(GameState& state, int w, std::uint64_t dirty, int reach) {
    const int first = w * 64;
    const double nearSquared = double(reach) * double(reach);
    const std::uint64_t live = dirty & state.bulletIndex.live[w];
    for (std::uint64_t bits = live; bits != 0; bits &= bits - 1)
        RefreshDirection(state, first + std::countr_zero(bits));
    if (std::popcount(dirty) >= kWholeWordFrom) return MoveWhole(state, first, nearSquared) & live;
    std::uint64_t attention = 0;
    for (std::uint64_t bits = live; bits != 0; bits &= bits - 1)
        attention |= MoveOne(state, first + std::countr_zero(bits), nearSquared);
    return attention;
}

void ResetBulletDirection(GameState& state, int i) {
    state.bulletDirAngle[i] = 0.0;
    state.bulletDirCos[i] = 1.0;
    state.bulletDirSin[i] = 0.0;
}
