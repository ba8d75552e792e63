#pragma once
// Reading a PDF back through poppler's tools: its text as pdftotext lays it
// out, its title and page count from pdfinfo, its fonts from pdffonts.
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace pdftext {

// The output of a command, or nullopt when it cannot run.
inline std::optional<std::string> Output(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>/dev/null").c_str(), "r"), pclose);
    if (!pipe) return std::nullopt;
    std::string out;
    std::array<char, 4096> block;
    for (std::size_t n; (n = fread(block.data(), 1, block.size(), pipe.get())) > 0;) out.append(block.data(), n);
    if (pclose(pipe.release()) != 0) return std::nullopt;
    return out;
}

// True when pdftotext, pdfinfo and pdffonts are there to read a PDF with.
inline bool ToolsThere() {
    for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts"})
        if (!Output(std::string(tool) + " -v")) return false;
    return true;
}

// Runs of spaces as one, none at the ends: how text comes back from a page.
inline std::string Squeezed(const std::string& line) {
    std::string out;
    for (char c : line) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The lines of the pages as pdftotext -layout gives them, trailing spaces
// cut; a form feed starts each page after the first.
inline std::vector<std::string> LayoutLines(const std::filesystem::path& pdf) {
    std::istringstream in(Output("pdftotext -layout '" + pdf.string() + "' -").value_or(""));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The non-empty lines, each squeezed, the page breaks left out.
inline std::vector<std::string> SqueezedLines(const std::filesystem::path& pdf) {
    std::vector<std::string> lines;
    for (std::string line : LayoutLines(pdf)) {
        std::erase(line, '\f');
        if (auto s = Squeezed(line); !s.empty()) lines.push_back(s);
    }
    return lines;
}

// A field of pdfinfo's report, without its padding.
inline std::string Info(const std::filesystem::path& pdf, const std::string& key) {
    std::istringstream in(Output("pdfinfo '" + pdf.string() + "'").value_or(""));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key + ":", 0) != 0) continue;
        std::size_t at = line.find_first_not_of(' ', key.size() + 1);
        return at == std::string::npos ? "" : Squeezed(line.substr(at));
    }
    return "";
}

}  // namespace pdftext
