#include "state/state_digest.h"


#include "state/game_state.h"

namespace {

struct Digest {
    std::uint64_t value = 14695981039346656037ull;

    void Bytes(const void* data, std::size_t size) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (std::size_t k = 0; k < size; ++k) {
            value ^= p[k];
            value *= 1099511628211ull;
        }
    }
    template <typename T>
    void Field(const T& field) {
        Bytes(&field, sizeof field);
    }
};

}  // namespace

std::uint64_t DigestGameState(const GameState& s) {
    Digest d;
    d.Field(s.clearTimer);
    d.Field(s.resultTimer);
    d.Field(s.perfectFlag);
    d.Field(s.menuCursor);
    d.Field(s.lastKey);
    d.Field(s.multiplier);
    d.Field(s.score);
    d.Field(s.stage);
    d.Field(s.stageFrame);
    d.Field(s.missCount);
    d.Field(s.hp);
    d.Field(s.damageFlash);
    d.Field(s.hpTrail);
    d.Field(s.invincible);
    d.Field(s.dollActive);
    d.Field(s.shield);
    d.Field(s.playerType);
    d.Field(s.playerX);
    d.Field(s.playerY);
    d.Field(s.energy);
    d.Field(s.bossHp);
    d.Field(s.bossHpMax);
    d.Field(s.bossTimer);
    d.Field(s.bossPhase);
    d.Field(s.bossX);
    d.Field(s.bossY);
    d.Field(s.bossSpeed);
    d.Field(s.bossAngle);

    d.Field(s.bulletKind);
    d.Field(s.bulletX);
    d.Field(s.bulletY);
    d.Field(s.bulletSpeed);
    d.Field(s.bulletAngle);
    d.Field(s.bulletTurn);
    d.Field(s.bulletAccel);
    d.Field(s.bulletSpeedLimit);

    d.Field(s.shotKind);
    d.Field(s.shotX);
    d.Field(s.shotY);
    d.Field(s.shotSpeed);
    d.Field(s.shotAngle);

    d.Field(s.enemyType);
    d.Field(s.enemyTurnFrame);
    d.Field(s.enemyAge);
    d.Field(s.enemyHp);
    d.Field(s.enemyX);
    d.Field(s.enemyY);
    d.Field(s.enemySpeed1);
    d.Field(s.enemyAngle1);
    d.Field(s.enemySpeed2);
    d.Field(s.enemyAngle2);

    d.Field(s.decoKind);
    d.Field(s.decoX);
    d.Field(s.decoY);
    d.Field(s.decoAngle);
    d.Field(s.decoSpeed);

    d.Field(s.pickupKind);
    d.Field(s.pickupX);
    d.Field(s.pickupY);
    d.Field(s.pickupSpeed);
    d.Field(s.pickupAngle);

    d.Field(s.effectKind);
    d.Field(s.effectLife);
    d.Field(s.effectX);
    d.Field(s.effectY);
    d.Field(s.effectSpeed);
    d.Field(s.effectAngle);

    d.Field(s.images);
    return d.value;
}
