#pragma once
// Named mutexes between programs of one user, in place of the system's named
// kernel objects: a mutex is a listening local socket "<name>-<pid>" in the
// folder "mutex" of the user's DDE folder (mode 0600, the folder the user's
// alone), so another program of the same user can tell that one exists. The
// kernel's credentials of its holder are checked; ended programs' sockets are
// removed as they are found.

#include <string>

class CNamedMutex {
public:
    // Creates the mutex (never owned: nobody waits on it). A name holds
    // letters, digits and '_' only; any other makes nothing.
    explicit CNamedMutex(const char* name);
    ~CNamedMutex();
    CNamedMutex(const CNamedMutex&) = delete;
    CNamedMutex& operator=(const CNamedMutex&) = delete;

    bool IsCreated() const { return m_socket >= 0; }

private:
    int m_socket = -1;
    std::string m_path;
};

// True when a running program of this user holds a mutex of the name.
bool ddeNamedMutexExists(const char* name);
