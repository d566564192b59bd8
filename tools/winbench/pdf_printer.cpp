// pdf_printer.exe <folder>: installs a default printer for tools/run.sh that turns every job into
// a PDF file in that folder (Wine's PostScript driver with a pipe port into ghostscript). Not a
// test.
#include <windows.h>

#include <stdio.h>

#include <string>

#include "printer.h"

using namespace e2e;

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: pdf_printer <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::string unixFolder = UnixPath(folder);
    if (unixFolder.empty() || !MakeDirs(folder)) {
        fprintf(stderr, "cannot make the folder %s\n", folder.c_str());
        return 1;
    }
    // One file per job, named by the time it was printed.
    const std::string pdf = "'" + unixFolder + "'/print-$(date +%Y%m%d-%H%M%S-%N).pdf";
    TestPrinter printer;
    if (!printer.Install(folder, "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pdfwrite -sOutputFile=" + pdf + " -")) {
        fprintf(stderr, "cannot install the printer\n");
        return 1;
    }
    return 0;
}
