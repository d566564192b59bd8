// A test printer for the printing scenarios: Wine's PostScript driver with a pipe port into
// print-capture.sh (beside the test programs), which keeps every job's PostScript and reads it
// back with ghostscript as text per page and as the ink's bounding box. No spooler daemon.
#pragma once
#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e_driver.h"

namespace e2e {

constexpr char kTestPrinter[] = "Verbix Test Printer";

// The Unix path of a Windows path (through Wine's kernel32), or "".
inline std::string UnixPath(const std::string& windowsPath) {
    using Fn = char*(CDECL*)(LPCWSTR);
    auto fn = reinterpret_cast<Fn>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name"));
    if (!fn) return "";
    wchar_t wide[MAX_PATH];
    MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, wide, MAX_PATH);
    char* unix = fn(wide);
    if (!unix) return "";
    std::string out = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return out;
}

// One printed job read back: the text lines of each page (trimmed, empty ones dropped) and the
// ink's bounding box of each page in points (left, bottom, right, top).
struct PrintedJob {
    std::vector<std::vector<std::string>> pages;
    std::vector<RECT> boxes;
    std::vector<std::string> AllLines() const {
        std::vector<std::string> out;
        for (const auto& p : pages) out.insert(out.end(), p.begin(), p.end());
        return out;
    }
};

class TestPrinter {
public:
    // Installs the printer, printing into folder, and makes it the default. A pipe command
    // given takes the jobs instead of print-capture.sh (benchmarks: no read-back).
    bool Install(const std::string& folder, const std::string& pipeCommand = "") {
        folder_ = folder;
        HMODULE spool = LoadLibraryExA("winspool.drv", nullptr, LOAD_LIBRARY_AS_DATAFILE);
        if (!spool) return false;
        HRSRC res = FindResourceA(spool, MAKEINTRESOURCEA(1), "PPDFILE");
        HGLOBAL data = res ? LoadResource(spool, res) : nullptr;
        if (!data) return false;
        const char* ppd = static_cast<const char*>(LockResource(data));
        std::string text(ppd, strnlen(ppd, SizeofResource(spool, res)));
        ppdPath_ = JoinPath(folder, "test.ppd");
        bool wrote = WriteFileBytes(ppdPath_, text);
        FreeLibrary(spool);
        if (!wrote) return false;

        DRIVER_INFO_3A di = {};
        di.cVersion = 3;
        di.pName = const_cast<char*>(kTestPrinter);
        di.pDriverPath = const_cast<char*>("wineps.drv");
        di.pConfigFile = const_cast<char*>("wineps.drv");
        di.pDataFile = const_cast<char*>(ppdPath_.c_str());
        di.pDefaultDataType = const_cast<char*>("RAW");
        if (!AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&di),
                                 APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY) &&
            GetLastError() != ERROR_PRINTER_DRIVER_ALREADY_INSTALLED)
            return false;
        Remove();
        std::string port = "|/bin/sh '" + UnixPath(HelperPath("print-capture.sh")) + "' '" + UnixPath(folder) + "'";
        if (!pipeCommand.empty()) port = "|" + pipeCommand;
        PRINTER_INFO_2A pi = {};
        char empty[] = "";
        pi.pServerName = nullptr;
        pi.pPrinterName = const_cast<char*>(kTestPrinter);
        pi.pShareName = empty;
        pi.pPortName = const_cast<char*>(port.c_str());
        pi.pDriverName = const_cast<char*>(kTestPrinter);
        pi.pComment = empty;
        pi.pLocation = empty;
        pi.pSepFile = empty;
        pi.pPrintProcessor = const_cast<char*>("WinPrint");
        pi.pDatatype = const_cast<char*>("RAW");
        pi.pParameters = empty;
        HANDLE h = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&pi));
        if (!h) return false;
        ClosePrinter(h);
        installed_ = true;
        return SetDefaultPrinterA(kTestPrinter) != FALSE;
    }

    // Deletes the printer (if there is one of that name): other scenarios see no printer.
    void Remove() {
        HANDLE h = nullptr;
        PRINTER_DEFAULTSA access = {nullptr, nullptr, PRINTER_ALL_ACCESS};
        if (OpenPrinterA(const_cast<char*>(kTestPrinter), &h, &access)) {
            DeletePrinter(h);
            ClosePrinter(h);
        }
        installed_ = false;
    }

    // The jobs printed so far, oldest first.
    std::vector<PrintedJob> Jobs() const {
        const std::vector<std::string> names = FilesMatching(folder_, "job-*.ps");
        std::vector<PrintedJob> jobs;
        for (const std::string& name : names) {
            std::string stem = name.substr(0, name.size() - 3);
            PrintedJob job;
            for (int page = 1;; ++page) {
                bool ok = false;
                std::string text = ReadFileBytes(JoinPath(folder_, stem + "-page" + std::to_string(page) + ".txt"), &ok);
                if (!ok) break;
                job.pages.push_back(Lines(text));
            }
            std::string bbox = ReadFileBytes(JoinPath(folder_, stem + ".bbox"));
            size_t at = 0;
            while ((at = bbox.find("%%BoundingBox:", at)) != std::string::npos) {
                RECT r = {};
                sscanf(bbox.c_str() + at, "%%%%BoundingBox: %ld %ld %ld %ld", &r.left, &r.bottom, &r.right, &r.top);
                job.boxes.push_back(r);
                at += 14;
            }
            jobs.push_back(job);
        }
        return jobs;
    }

    // Waits until `count` jobs are there; false after timeoutMs.
    bool WaitForJobs(size_t count, DWORD timeoutMs) const {
        return WaitUntil([&] { return Jobs().size() >= count; }, timeoutMs);
    }

private:
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> out;
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            // The text device writes the blanks of the PostScript fonts as no-break spaces.
            for (size_t at; (at = line.find("\xC2\xA0")) != std::string::npos;) line.replace(at, 2, " ");
            size_t a = line.find_first_not_of(" \t\r"), b = line.find_last_not_of(" \t\r");
            if (a != std::string::npos) out.push_back(line.substr(a, b - a + 1));
            start = end + 1;
        }
        return out;
    }

    std::string folder_;
    std::string ppdPath_;
    bool installed_ = false;
};

}  // namespace e2e
