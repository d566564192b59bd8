// Reading and writing the settings of the index through the application's profile functions.
#pragma once
#include "app/Settings.h"
#include "classlib.h"

namespace settings = verbix::settings;

// The stored integer, or its default.
inline int ProfileInt(const settings::IntSetting& s) {
    return AfxGetApp()->GetProfileInt(s.section, s.name, s.def);
}
// The stored integer, or the caller's default (a member's current value).
inline int ProfileInt(const settings::IntSetting& s, int def) {
    return AfxGetApp()->GetProfileInt(s.section, s.name, def);
}
// The stored string, or its default.
inline CString ProfileString(const settings::StringSetting& s) {
    return AfxGetApp()->GetProfileString(s.section, s.name, s.def);
}
inline BOOL WriteProfile(const settings::IntSetting& s, int value) {
    return AfxGetApp()->WriteProfileInt(s.section, s.name, value);
}
inline BOOL WriteProfile(const settings::StringSetting& s, const char* value) {
    return AfxGetApp()->WriteProfileString(s.section, s.name, value);
}
