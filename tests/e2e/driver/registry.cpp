// Driver: registry keys and values, and the clean-profile reset of the Software\Marrowby keys.
#include "e2e_driver.h"

namespace e2e {

namespace {
// Opens an existing key with the given access; null when missing.
HKEY OpenKey(HKEY root, const std::string& key, REGSAM access) {
    HKEY h = nullptr;
    return RegOpenKeyExA(root, key.c_str(), 0, access, &h) == ERROR_SUCCESS ? h : nullptr;
}

// Opens a key for writing, creating it and its parents.
HKEY CreateKey(HKEY root, const std::string& key) {
    HKEY h = nullptr;
    // An existing key is simply opened, so callers need not know whether it was there.
    return RegCreateKeyExA(root, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                           nullptr, &h, nullptr) == ERROR_SUCCESS ? h : nullptr;
}

// Deletes the subkeys of an open key, depth first, then the key itself.
void DeleteKeyRecursive(HKEY parent, const std::string& name) {
    if (HKEY h = OpenKey(parent, name, KEY_ALL_ACCESS)) {
        char child[256];
        for (;;) {
            // The call replaces size with the length of the name found, so it is set again each
            // round.
            DWORD size = sizeof child;
            // Index 0 is asked for each time because deleting a key moves the others down. With A,
            // B and C, going on to index 1 after deleting A would skip B.
            if (RegEnumKeyExA(h, 0, child, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                break;
            std::string childName(child, size);
            DeleteKeyRecursive(h, childName);
            // A child that survives would come back at index 0 for good.
            if (HKEY still = OpenKey(h, childName, KEY_READ)) {  // could not delete: stop looping
                RegCloseKey(still);
                break;
            }
        }
        RegCloseKey(h);
    }
    // RegDeleteKeyA refuses a key that still has subkeys, hence the depth-first order. Its result
    // is not passed on; RegDeleteTreeAt looks whether the key is still there.
    RegDeleteKeyA(parent, name.c_str());
}
}  // namespace

bool RegCreatePath(HKEY root, const std::string& key) {
    HKEY h = CreateKey(root, key);
    if (h) RegCloseKey(h);
    return h != nullptr;
}

// Writes the bytes as given under the stated type, creating the key if needed. RegSetString and
// RegSetDword only prepare their data and call this.
bool RegSetBytes(HKEY root, const std::string& key, const std::string& name, const std::string& data,
                 DWORD type) {
    HKEY h = CreateKey(root, key);
    if (!h) return false;
    LONG r = RegSetValueExA(h, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                            static_cast<DWORD>(data.size()));
    RegCloseKey(h);
    return r == ERROR_SUCCESS;
}

bool RegSetString(HKEY root, const std::string& key, const std::string& name, const std::string& value) {
    // REG_SZ data includes its terminating zero, so "abc" is stored as 4 bytes.
    return RegSetBytes(root, key, name, std::string(value.c_str(), value.size() + 1), REG_SZ);
}

bool RegSetDword(HKEY root, const std::string& key, const std::string& name, DWORD value) {
    return RegSetBytes(root, key, name, std::string(reinterpret_cast<const char*>(&value), sizeof value),
                       REG_DWORD);
}

bool RegGetString(HKEY root, const std::string& key, const std::string& name, std::string* value) {
    HKEY h = OpenKey(root, key, KEY_QUERY_VALUE);
    if (!h) return false;
    DWORD type = 0, size = 0;
    // With no buffer, the call only reports the type and size; the second call fetches the data.
    LONG r = RegQueryValueExA(h, name.c_str(), nullptr, &type, nullptr, &size);
    std::string data(size, '\0');
    // A value with no data skips the second call and still succeeds with an empty string.
    if (r == ERROR_SUCCESS && size > 0)
        r = RegQueryValueExA(h, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data[0]), &size);
    RegCloseKey(h);
    if (r != ERROR_SUCCESS) return false;
    // The second call sets size to the bytes it really delivered.
    data.resize(size);
    // One terminating zero is removed from text: 4 bytes for "abc" become 3. Other types stay
    // whole, which RegGetDword depends on: the number 1 is stored as 01 00 00 00 and would lose a
    // byte here.
    if ((type == REG_SZ || type == REG_EXPAND_SZ) && !data.empty() && data.back() == '\0') data.pop_back();
    *value = data;
    return true;
}

bool RegGetDword(HKEY root, const std::string& key, const std::string& name, DWORD* value) {
    std::string data;
    // The size must match before copying, so shorter or longer data is refused and *value stays
    // untouched.
    if (!RegGetString(root, key, name, &data) || data.size() != sizeof(DWORD)) return false;
    CopyMemory(value, data.data(), sizeof(DWORD));
    return true;
}

bool RegKeyExists(HKEY root, const std::string& key) {
    HKEY h = OpenKey(root, key, KEY_READ);
    if (h) RegCloseKey(h);
    return h != nullptr;
}

bool RegValueExists(HKEY root, const std::string& key, const std::string& name) {
    HKEY h = OpenKey(root, key, KEY_QUERY_VALUE);
    if (!h) return false;
    LONG r = RegQueryValueExA(h, name.c_str(), nullptr, nullptr, nullptr, nullptr);
    RegCloseKey(h);
    return r == ERROR_SUCCESS;
}

bool RegDeleteValueAt(HKEY root, const std::string& key, const std::string& name) {
    if (HKEY h = OpenKey(root, key, KEY_SET_VALUE)) {
        RegDeleteValueA(h, name.c_str());
        RegCloseKey(h);
    }
    // The answer is whether the value is gone now, so a value or key that was missing from the
    // start also gives true.
    return !RegValueExists(root, key, name);
}

bool RegDeleteTreeAt(HKEY root, const std::string& key) {
    // DeleteKeyRecursive needs an open parent and a single name: for "A\B\C" it gets the open key
    // "A\B" and the name "C". Without a backslash, root itself is the parent.
    std::string::size_type slash = key.find_last_of('\\');
    if (slash == std::string::npos) {
        DeleteKeyRecursive(root, key);
    } else if (HKEY parent = OpenKey(root, key.substr(0, slash), KEY_ALL_ACCESS)) {
        DeleteKeyRecursive(parent, key.substr(slash + 1));
        RegCloseKey(parent);
    }
    // If the parent could not be opened because it does not exist, the key does not either, and
    // the result is true.
    return !RegKeyExists(root, key);
}

bool ResetUserProfile() {
    // The spelling engine's user word lists and the editor's recovery copies live in the
    // application data folder.
    char appData[MAX_PATH];
    DWORD n = GetEnvironmentVariableA("APPDATA", appData, MAX_PATH);
    if (n > 0 && n < MAX_PATH) {
        DeleteTree(JoinPath(appData, "Marrowby\\Spelling"));
        const std::string recovery = JoinPath(appData, "Marrowby\\Verbix\\Recovery");
        DeleteTree(recovery);
    }
    return RegDeleteTreeAt(HKEY_CURRENT_USER, kMarrowbyKey);
}

// Changing HKEY_LOCAL_MACHINE normally takes administrator rights; if the key cannot be deleted
// and is still there, this returns false.
bool ResetMachineProfile() { return RegDeleteTreeAt(HKEY_LOCAL_MACHINE, kMarrowbyKey); }

}  // namespace e2e
