#pragma once
// A benchmark file's shared fixture. The program's main empties every slot
// once the benchmarks have run, while the toolkit and the library still
// stand: left to the static destructors, a CAD window outlived both and the
// program crashed at exit, leaving its temporary drawings behind.

#include <functional>
#include <memory>

namespace bench {

void ReleaseAtEnd(std::function<void()> release);
void ReleaseFixtures();

template <class T>
std::unique_ptr<T>& FixtureSlot() {
    static std::unique_ptr<T> slot;
    static const bool registered = (ReleaseAtEnd([] { slot.reset(); }), true);
    (void)registered;
    return slot;
}

// A file's one fixture, built on first use.
template <class T>
T& SharedFixture() {
    std::unique_ptr<T>& slot = FixtureSlot<T>();
    if (!slot)
        slot = std::make_unique<T>();
    return *slot;
}

}  // namespace bench
