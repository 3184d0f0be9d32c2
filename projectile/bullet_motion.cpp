#include "projectile/bullet_motion.h"

#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "state/bit_cast.h"
#include "state/game_state.h"
#include "state/play_field.h"
#include "state/trig.h"

namespace {

// A word with at least this many dirty slots moves all 64 in one sweep; a sparser
// one moves its live bullets one by one.
constexpr int kWholeWordFrom = 16;

constexpr std::uint64_t Bit(int i) { return std::uint64_t(1) << (i % 64); }

// cos and sin of bullet i's angle, worked out again only when the angle is not the
// one they were worked out for, bit for bit: the move is then exactly
// x += cos(angle) x speed whether they are reused or not.
void RefreshDirection(GameState& s, int i) {
    const double angle = s.bulletAngle[i];
    if (BitCast<std::uint64_t>(angle) == BitCast<std::uint64_t>(s.bulletBook.dirAngle[i])) return;
    s.bulletBook.dirAngle[i] = angle;
    SinCos(angle, s.bulletBook.dirSin[i], s.bulletBook.dirCos[i]);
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

// Bit k set where lane k of a comparison is true. Taken lane by lane, the compiler
// moves each lane out to a general register and back, which costs more than the
// whole step.
int LaneBits(LaneMask m) {
#if defined(__SSE2__)
    return _mm_movemask_pd(_mm_castsi128_pd(__m128i(m)));
#else
    return int(m[0] != 0) | int(m[1] != 0) << 1;
#endif
}

// Whether a bullet at (x, y) after its step needs looking at after its draw, for
// one bullet (Real double, Mask bool) or two (Lanes, LaneMask).
template <typename Real, typename Mask>
Mask NeedsLook(Real x, Real y, Real playerX, Real playerY, Real nearSquared) {
    const Real zero = Splat<Real>(0.0);
    const Real width = Splat<Real>(kFieldWidth);
    const Real height = Splat<Real>(kFieldHeight);
    const Real dx = x - playerX;
    const Real dy = y - playerY;
    const Real d2 = dx * dx + dy * dy;
    // Bitwise, not short-circuit: no branch, so the lanes need none either.
    const Mask near = Mask(d2 < nearSquared) | Mask(d2 != d2);
    const Mask outside = Mask(x < zero) | Mask(x > width) | Mask(y < zero) | Mask(y > height);
    return Mask(near | outside);
}

// The step along the cached direction, at the speed the bullet had before this
// frame's change.
template <typename Real>
void Step(Real& x, Real& y, Real speed, Real dirCos, Real dirSin) {
    x = x + dirCos * speed;
    y = y + dirSin * speed;
}

std::uint64_t StepOne(GameState& s, int i, double nearSquared) {
    Step<double>(s.bulletX[i], s.bulletY[i], s.bulletSpeed[i], s.bulletBook.dirCos[i],
                 s.bulletBook.dirSin[i]);
    const bool look =
        NeedsLook<double, bool>(s.bulletX[i], s.bulletY[i], s.playerX, s.playerY, nearSquared);
    return std::uint64_t(look) << (i % 64);
}

// All 64 slots, live or not. A free slot is either dirty, and zeroed later in this
// pass whatever the sweep leaves in it, or clean: every field zero and the direction
// that of angle 0, which the sweep leaves exactly zero. So no slot needs a test.
std::uint64_t StepWhole(GameState& s, int first, double nearSquared) {
    const Lanes playerX = Splat<Lanes>(s.playerX);
    const Lanes playerY = Splat<Lanes>(s.playerY);
    const Lanes near = Splat<Lanes>(nearSquared);
    std::uint64_t attention = 0;
    for (int j = 0; j < 64; j += kLanes) {
        const int i = first + j;
        Lanes x = LoadLanes(s.bulletX + i);
        Lanes y = LoadLanes(s.bulletY + i);
        Step<Lanes>(x, y, LoadLanes(s.bulletSpeed + i), LoadLanes(s.bulletBook.dirCos + i),
                    LoadLanes(s.bulletBook.dirSin + i));
        StoreLanes(s.bulletX + i, x);
        StoreLanes(s.bulletY + i, y);
        const LaneMask look = NeedsLook<Lanes, LaneMask>(x, y, playerX, playerY, near);
        attention |= std::uint64_t(LaneBits(look)) << j;
    }
    return attention;
}

// Speed up or slow down towards the limit; the last step may overshoot it by less
// than one accel, after which the speed stays put. Returns false once it has: with
// speed, accel and limit all unchanged, it stays put for the rest of the flight.
bool ChangeSpeed(GameState& s, int i) {
    const double v = s.bulletSpeed[i];
    const double accel = s.bulletAccel[i];
    const double limit = s.bulletSpeedLimit[i];
    if (!((accel > 0 && v < limit) || (accel < 0 && v > limit))) return false;
    s.bulletSpeed[i] = v + accel;
    return true;
}

}  // namespace

// Each bullet: the step along its direction at its old speed, then the change of
// speed, then the turn, as the rule orders them; a bullet's three parts read and
// write only its own fields, so they may run as three sweeps over the word. Only a
// bullet whose angle changed since its direction was worked out pays for cos and sin.
std::uint64_t MoveBulletWord(GameState& state, int w, std::uint64_t dirty, int reach) {
    const int first = w * 64;
    const double nearSquared = double(reach) * double(reach);
    const std::uint64_t live = dirty & state.bulletBook.index.live[w];
    const std::uint64_t turning = live & state.bulletBook.turning[w];
    for (std::uint64_t bits = live & (turning | state.bulletBook.unaimed[w]); bits != 0;
         bits &= bits - 1)
        RefreshDirection(state, first + std::countr_zero(bits));
    state.bulletBook.unaimed[w] = 0;

    std::uint64_t attention = 0;
    if (std::popcount(dirty) >= kWholeWordFrom) {
        attention = StepWhole(state, first, nearSquared) & live;
    } else {
        for (std::uint64_t bits = live; bits != 0; bits &= bits - 1)
            attention |= StepOne(state, first + std::countr_zero(bits), nearSquared);
    }
    for (std::uint64_t bits = live & state.bulletBook.speeding[w]; bits != 0; bits &= bits - 1) {
        const int bit = std::countr_zero(bits);
        if (!ChangeSpeed(state, first + bit)) state.bulletBook.speeding[w] &= ~Bit(bit);
    }
    for (std::uint64_t bits = turning; bits != 0; bits &= bits - 1) {
        const int i = first + std::countr_zero(bits);
        state.bulletAngle[i] = state.bulletAngle[i] + state.bulletTurn[i];
    }
    return attention;
}
