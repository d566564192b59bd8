// MFC42.DLL stand-in that the preloader must NOT load: the search-path test puts it into the
// current directory of kindlex (never beside it), where only a search of the current directory
// could find it.
#include <windows.h>

// The DLL's entry point; there is no run-time library to initialise.
extern "C" BOOL WINAPI FakeEntry(HINSTANCE, DWORD, LPVOID) { return TRUE; }

// Something to export, so that the DLL has an export table.
extern "C" __declspec(dllexport) int FakeMfc42Marker() { return 42; }
