// SPDX-License-Identifier: MIT
// Any bytes as the text of an edit field. The accepted grammar is read here
// a second time, independently of the solver: leading blanks (code 32 only),
// an optional sign, then decimal digits or hexadecimal digits after "$",
// "0x" or "0X"; the signed value must fit into 32 bits. ParseInt must return
// exactly that value, and reject everything else with its one message.
#include "solver/numbertext.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(std::string_view text, const std::string &what)
{
    std::fprintf(stderr, "ParseInt(\"%.*s\"): %s\n", int(text.size()), text.data(), what.c_str());
    std::abort();
}

int digitIn(char c, int base)
{
    static constexpr std::string_view HexDigits = "0123456789abcdef";
    const char lower = (c >= 'A' && c <= 'F') ? char(c - 'A' + 'a') : c;
    const auto at = HexDigits.find(lower);
    return (at != std::string_view::npos && int(at) < base) ? int(at) : -1;
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

std::optional<std::int32_t> expectedValue(std::string_view text)
{
    const auto firstNonBlank = text.find_first_not_of(' ');
    if (firstNonBlank == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = text.substr(firstNonBlank);

    int sign = 1;
    if (startsWith(rest, "-") || startsWith(rest, "+")) {
        sign = rest[0] == '-' ? -1 : 1;
        rest.remove_prefix(1);
    }

    int base = 10;
    for (std::string_view prefix : {"$", "0x", "0X"}) {
        if (startsWith(rest, prefix)) {
            base = 16;
            rest.remove_prefix(prefix.size());
            break;
        }
    }
    if (rest.empty())
        return std::nullopt;
    for (char c : rest)
        if (digitIn(c, base) < 0)
            return std::nullopt;

    // Leading zeros carry no value; past ten significant digits (eight in
    // hexadecimal) no magnitude can be within 2^31.
    const auto significant = rest.find_first_not_of('0');
    if (significant == std::string_view::npos)
        return 0;
    rest.remove_prefix(significant);
    if (rest.size() > (base == 10 ? 10u : 8u))
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (char c : rest)
        magnitude = magnitude * base + digitIn(c, base);
    const std::int64_t value = sign * magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return std::int32_t(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::optional<std::int32_t> expected = expectedValue(text);
    try {
        const std::int32_t actual = solver::ParseInt(text);
        if (!expected)
            fail(text, "accepted as " + std::to_string(actual) + ", expected a rejection");
        if (actual != *expected)
            fail(text, "gave " + std::to_string(actual) + ", expected " + std::to_string(*expected));
    } catch (const solver::EConvertError &error) {
        if (expected)
            fail(text, "rejected, expected " + std::to_string(*expected));
        // what() ends at the first NUL of the text; everything before must match.
        const std::string message = "'" + std::string(text) + "' ist kein gültiger Integerwert";
        const std::string_view shown(message.c_str(), std::strlen(message.c_str()));
        if (std::string_view(error.what()) != shown)
            fail(text, std::string("wrong message: ") + error.what());
    }
    return 0;
}
