// SPDX-License-Identifier: MIT
// Prints one tab-separated line per coefficient triple of the window's
// ranges with the texts a solve would show, the comma as decimal mark.
// The x87 unit starts in extended precision with rounding to nearest on
// x86-64, which is what the arithmetic expects.

#include "solver/numbertext.h"
#include "tools/solvertable.h"

#include <cstdio>
#include <string>

int main()
{
    solver::DecimalMark = ',';
    std::string chunk;
    chunk.reserve(1 << 20);
    solvertable::ForEachTriple([&chunk](int a, int b, int c) {
        solvertable::AppendLine(solvertable::Solve(a, b, c), chunk);
        if (chunk.size() > (1 << 20) - 128) {
            std::fwrite(chunk.data(), 1, chunk.size(), stdout);
            chunk.clear();
        }
    });
    std::fwrite(chunk.data(), 1, chunk.size(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
