// Nothing is allocated during play: every pool is fixed, and a frame that touched
// the heap could stall or fail mid-game. This executable counts every operator new
// while whole stretches of play run, heavy boss frames included.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/headless.h"
#include "platform/kit.h"
#include "tests/support/game_fixture.h"

namespace {
std::atomic<long long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// Kept out of line: where GCC inlines one into a caller of the built-in new, it
// takes the free for a mismatch with that new (-Wmismatched-new-delete).
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

class NoAllocationTest : public GameTest {
protected:
    // Plays n frames with the craft firing, weaving and spending its specials, kept
    // out of harm's way so the stages run through to their bosses.
    long long PlayCounted(int n) {
        const long long before = allocations.load();
        for (int frame = 0; frame < n; ++frame) {
            headless::SetKey(KEY_INPUT_Z, true);
            headless::SetKey(KEY_INPUT_LEFT, (frame / 100) % 2 == 0);
            headless::SetKey(KEY_INPUT_RIGHT, (frame / 100) % 2 == 1);
            headless::SetKey(KEY_INPUT_LSHIFT, frame % 400 < 80);
            headless::SetKey(KEY_INPUT_X, s().energy >= 100.0);
            s().invincible = 2;
            PlayFrame();
        }
        return allocations.load() - before;
    }
};

TEST_F(NoAllocationTest, WholeStagesAllocateNothing) {
    headless::SetRecordDraws(false);  // the test backend's log would allocate
    for (int type = 1; type <= 4; ++type) {
        for (int stage = 1; stage <= 4; ++stage) {
            StartGame(type);
            s().stage = stage;
            EXPECT_EQ(PlayCounted(6000), 0) << "type " << type << " stage " << stage;
        }
    }
}

TEST_F(NoAllocationTest, ABossLeftAloneToItsTimeoutAllocatesNothing) {
    headless::SetRecordDraws(false);
    for (int stage = 1; stage <= 3; ++stage) {
        StartGame(2);
        s().stage = stage;
        const long long before = allocations.load();
        for (int frame = 0; frame < 14000; ++frame) {
            s().invincible = 2;
            PlayFrame();
        }
        EXPECT_EQ(allocations.load() - before, 0) << "stage " << stage;
    }
}

}  // namespace
