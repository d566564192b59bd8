// The handle owners: a scope closes what it holds, Release hands a handle over open, Close
// reports the system's answer, and a search walks every match.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>

#include "platform/win/Scoped.h"

namespace {

bool IsOpen(HANDLE h) {
    DWORD flags = 0;
    return ::GetHandleInformation(h, &flags) != FALSE;
}

HANDLE NewEvent() { return ::CreateEventA(nullptr, TRUE, FALSE, nullptr); }

TEST(ScopedHandle, ClosesAtScopeEndAndHandsOverOnRelease) {
    HANDLE closed = nullptr;
    {
        verbix::ScopedHandle h(NewEvent());
        ASSERT_TRUE(h.Valid());
        closed = h;
    }
    EXPECT_FALSE(IsOpen(closed));

    HANDLE kept = nullptr;
    {
        verbix::ScopedHandle h(NewEvent());
        kept = h.Release();
        EXPECT_FALSE(h.Valid());
    }
    EXPECT_TRUE(IsOpen(kept));
    ::CloseHandle(kept);

    // Close answers as the system does, once; none held is no success.
    verbix::ScopedHandle h(NewEvent());
    EXPECT_TRUE(h.Close());
    EXPECT_FALSE(h.Valid());
    EXPECT_FALSE(h.Close());
    verbix::ScopedHandle invalid(INVALID_HANDLE_VALUE);
    EXPECT_FALSE(invalid.Valid());
    EXPECT_FALSE(invalid.Close());
}

TEST(ScopedFind, WalksEveryMatchAndNoneInAnEmptyFolder) {
    char temp[MAX_PATH];
    ASSERT_GT(::GetTempPathA(MAX_PATH, temp), 0u);
    const std::string dir = std::string(temp) + "scoped_find_" + std::to_string(::GetCurrentProcessId());
    ASSERT_TRUE(::CreateDirectoryA(dir.c_str(), nullptr));
    const std::set<std::string> names = {"a.txt", "b.txt", "c.txt"};
    for (const std::string& n : names) {
        verbix::ScopedHandle f(::CreateFileA((dir + "\\" + n).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                             FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(f.Valid());
    }
    WIN32_FIND_DATAA data;
    std::set<std::string> seen;
    {
        verbix::ScopedFind find((dir + "\\*.txt").c_str(), &data);
        ASSERT_TRUE(find.Valid());
        do seen.insert(data.cFileName);
        while (find.Next(&data));
    }
    EXPECT_EQ(seen, names);
    {
        verbix::ScopedFind none((dir + "\\*.none").c_str(), &data);
        EXPECT_FALSE(none.Valid());
        EXPECT_FALSE(none.Next(&data));
    }
    // The closed searches hold nothing: the folder goes.
    for (const std::string& n : names) ::DeleteFileA((dir + "\\" + n).c_str());
    EXPECT_TRUE(::RemoveDirectoryA(dir.c_str()));
}

TEST(ScopedRegKey, ReleaseHandsTheKeyOverOpen) {
    HKEY kept = nullptr;
    {
        verbix::ScopedRegKey key;
        ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, key.Receive()), ERROR_SUCCESS);
        kept = key.Release();
        EXPECT_FALSE(key);
    }
    DWORD subkeys = 0;
    EXPECT_EQ(::RegQueryInfoKeyA(kept, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    ::RegCloseKey(kept);
}

}  // namespace
