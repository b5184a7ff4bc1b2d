// Named mutexes: one made here is seen by name until it goes; a program that
// ended leaves nothing behind that counts; odd names make nothing.

#include "platform/dde/named_mutex.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(NamedMutex, SeenByNameWhileItLives) {
    EXPECT_FALSE(ddeNamedMutexExists("TvTestMutexA"));
    {
        CNamedMutex mutex("TvTestMutexA");
        ASSERT_TRUE(mutex.IsCreated());
        EXPECT_TRUE(ddeNamedMutexExists("TvTestMutexA"));
        EXPECT_FALSE(ddeNamedMutexExists("TvTestMutex"));  // a name, not a prefix
    }
    EXPECT_FALSE(ddeNamedMutexExists("TvTestMutexA"));
}

TEST(NamedMutex, AnEndedProgramsMutexDoesNotCount) {
    const pid_t child = ::fork();
    if (child == 0) {
        // Never closed: the process ends with the socket left in the folder.
        new CNamedMutex("TvTestMutexB");
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_FALSE(ddeNamedMutexExists("TvTestMutexB"));
}

TEST(NamedMutex, OnlyPlainNames) {
    for (const char* name : {"", "../x", "a b", "a/b", "a-1"}) {
        CNamedMutex mutex(name);
        EXPECT_FALSE(mutex.IsCreated()) << name;
        EXPECT_FALSE(ddeNamedMutexExists(name)) << name;
    }
    CNamedMutex none(nullptr);
    EXPECT_FALSE(none.IsCreated());
}
