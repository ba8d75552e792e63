/*
 * Turns the arguments into data sizes, limits, flags and a set of skipped action keys.
 * ParseCommandLine walks them once; a repeated single value replaces the earlier one, while key
 * lists add up, and the size limits and --only are dealt with after the walk. Input refused here
 * leaves as std::invalid_argument with a text naming the option or key. --list and --help just set
 * flags, so a bad argument after them is still reported.
 */
#include "CommandLine.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "Actions.h"

namespace bench {

namespace {

// Splits at commas and drops empty pieces, so "sale,,find" gives two keys. Spaces are not trimmed,
// so " find" after a comma is refused as unknown.
std::set<std::string> KeysOf(const std::string& list) {
    std::set<std::string> keys;
    std::istringstream in(list);
    for (std::string key; std::getline(in, key, ',');) {
        if (key.empty()) continue;
        const auto& known = ActionKeys();
        if (std::find(known.begin(), known.end(), key) == known.end())
            throw std::invalid_argument("no such action: " + key + " (see --list)");
        keys.insert(key);
    }
    return keys;
}

long long Number(const std::string& option, const std::string& text, long long least) {
    std::size_t used = 0;
    long long value = 0;
    try {
        // stoll stops at the first character it cannot use and reports how far it got: "12x" gives
        // 12 with used at 2, which differs from the length 3 and is refused below.
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || value < least)
        throw std::invalid_argument(option + " wants a whole number of at least " + std::to_string(least));
    return value;
}

double Seconds(const std::string& option, const std::string& text) {
    std::size_t used = 0;
    // Starting below zero makes empty text fail, since stod throws on it and used then equals its
    // length of 0.
    double value = -1;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Written as a negation so that NaN, which stod can read, is refused too.
    if (used != text.size() || !(value >= 0)) throw std::invalid_argument(option + " wants a number of seconds");
    return value;
}

}  // namespace

// The least values 10 and 5 are typed out here and have to agree with those in ParseCommandLine.
const char* Usage() {
    return "usage: quorvane_bench [options]\n"
           "  --invoices N   invoices in the data folder (default 100000, at least 10)\n"
           "  --products N   products in the data folder (default 10000, at least 5)\n"
           "  --seed N       seed of the data generator (default 1)\n"
           "  --folder DIR   make the data in DIR/data and keep it; a later run with the same\n"
           "                 sizes and seed uses it again (default: a temporary folder)\n"
           "  --keep         keep the temporary folder\n"
           "  --runs N       goes of each action at most (default 5); the median is shown\n"
           "  --budget S     no further goes of an action once its goes took S seconds (default 10)\n"
           "  --limit S      end the run when one go of an action takes over S seconds (default 0: no limit)\n"
           "  --skip K,K     leave out these actions\n"
           "  --only K,K     run only these actions\n"
           "  --list         print the action keys\n";
}

CommandLine ParseCommandLine(int argc, char** argv) {
    CommandLine c;
    std::set<std::string> only;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Steps i past the value, so the loop does not read it as the next option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(option + " wants a value");
            return argv[++i];
        };
        if (option == "--invoices")
            c.Shape.Invoices = static_cast<int>(Number(option, value(), 10));
        else if (option == "--products")
            c.Shape.Products = static_cast<int>(Number(option, value(), 5));
        else if (option == "--seed")
            c.Shape.Seed = static_cast<std::uint64_t>(Number(option, value(), 0));
        else if (option == "--folder")
            c.Folder = value();
        else if (option == "--keep")
            c.Keep = true;
        else if (option == "--runs")
            c.Limit.Runs = static_cast<int>(Number(option, value(), 1));
        else if (option == "--budget")
            c.Limit.BudgetMs = 1000.0 * Seconds(option, value());
        else if (option == "--limit")
            c.Limit.LimitMs = 1000.0 * Seconds(option, value());
        else if (option == "--skip") {
            const auto keys = KeysOf(value());
            c.Skipped.insert(keys.begin(), keys.end());
        } else if (option == "--only") {
            const auto keys = KeysOf(value());
            only.insert(keys.begin(), keys.end());
        } else if (option == "--list")
            c.List = true;
        else if (option == "--help" || option == "-h")
            c.Help = true;
        else
            throw std::invalid_argument("unknown option " + option);
    }
    if (c.Shape.Invoices > 10000000) throw std::invalid_argument("--invoices: at most 10000000");
    if (c.Shape.Products > 1000000) throw std::invalid_argument("--products: at most 1000000");
    // --only becomes its complement: with "--only sale" every other key lands in Skipped. This
    // waits for the end of the walk so that several --only lists add up first; a key named in both
    // --skip and --only stays skipped.
    if (!only.empty())
        for (const std::string& key : ActionKeys())
            if (!only.count(key)) c.Skipped.insert(key);
    return c;
}

}  // namespace bench
