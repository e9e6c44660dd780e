// SPDX-License-Identifier: MIT
// Prints one tab-separated line per coefficient triple of the window's
// ranges with the texts a solve would show, the comma as decimal mark.
// With --bits each line also carries the bit patterns of the doubles the
// solve stored, so that two builds can be compared to the last bit.
//   solver-table [--bits]

#include "solver/environment.h"
#include "solver/numbertext.h"
#include "tools/solvertable.h"

#include <cstdio>
#include <cstring>
#include <string>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char *argv[])
{
    const bool bits = argc == 2 && std::strcmp(argv[1], "--bits") == 0;
    if (argc > 2 || (argc == 2 && !bits)) {
        std::fputs("usage: solver-table [--bits]\n", stderr);
        return 2;
    }
#if defined(_WIN32)
    // The same bytes as everywhere else: no carriage returns.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    solver::SetUpFloatingPoint();
    solver::SetDecimalMark(',');
    std::string chunk;
    chunk.reserve(1 << 20);
    solvertable::ForEachTriple([&chunk, bits](int a, int b, int c) {
        const solvertable::Row row = solvertable::Solve(a, b, c);
        if (bits)
            solvertable::AppendLineWithBits(row, chunk);
        else
            solvertable::AppendLine(row, chunk);
        if (chunk.size() > (1 << 20) - 256) {
            std::fwrite(chunk.data(), 1, chunk.size(), stdout);
            chunk.clear();
        }
    });
    std::fwrite(chunk.data(), 1, chunk.size(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
