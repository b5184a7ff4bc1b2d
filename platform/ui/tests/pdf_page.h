#pragma once
// A printed PDF's first page as a grey picture (pdftoppm) and its words with
// their boxes (pdftotext -bbox), for tests that look at printed output.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

struct tGreyPage {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    int At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // True when a pixel within two of (x, y) is darker than the paper.
    bool DarkNear(int x0, int y0) const {
        for (int y = y0 - 2; y <= y0 + 2; ++y)
            for (int x = x0 - 2; x <= x0 + 2; ++x)
                if (x >= 0 && y >= 0 && x < width && y < height && At(x, y) < 240)
                    return true;
        return false;
    }
};

// The page at dpi dots per inch; empty when pdftoppm fails.
inline tGreyPage Rasterise(const std::string& pdf, int dpi) {
    const std::string stem = pdf + ".page";
    const std::string command =
        "pdftoppm -gray -singlefile -r " + std::to_string(dpi) + " '" + pdf + "' '" + stem + "' 2>/dev/null";
    tGreyPage page;
    if (std::system(command.c_str()) != 0)
        return page;
    std::ifstream in(stem + ".pgm", std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> page.width >> page.height >> maxValue;
    in.get();
    page.pixels.resize(static_cast<std::size_t>(page.width) * page.height);
    in.read(reinterpret_cast<char*>(page.pixels.data()), static_cast<std::streamsize>(page.pixels.size()));
    return page;
}

// A word of the page with its box in millimetres from the page's top left.
struct tPdfWord {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// The words of one page (from 1), or of every page when page is 0.
inline std::vector<tPdfWord> PdfWords(const std::string& pdf, int page = 0) {
    const std::string out = pdf + ".words.html";
    const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    std::vector<tPdfWord> words;
    if (std::system(("pdftotext -bbox" + pages + " '" + pdf + "' '" + out + "' 2>/dev/null").c_str()) != 0)
        return words;
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    constexpr double kMmPerPoint = 25.4 / 72;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        words.push_back(tPdfWord{m[5].str(), std::stod(m[1].str()) * kMmPerPoint,
                                 std::stod(m[2].str()) * kMmPerPoint, std::stod(m[3].str()) * kMmPerPoint,
                                 std::stod(m[4].str()) * kMmPerPoint});
    }
    return words;
}

// What a poppler tool (pdftotext, pdffonts ...) writes to its standard output.
inline std::string PdfToolOutput(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

// The first page's size in points and the number of pages as pdfinfo reads
// them; 0 x 0 and 0 pages when it cannot.
struct tPdfPageSize {
    double width = 0, height = 0;
    int pages = 0;
};
inline tPdfPageSize PdfPageSize(const std::string& pdf) {
    tPdfPageSize size;
    FILE* info = popen(("pdfinfo '" + pdf + "' 2>/dev/null").c_str(), "r");
    if (info == nullptr)
        return size;
    char line[256];
    while (std::fgets(line, sizeof line, info) != nullptr) {
        std::sscanf(line, "Pages: %d", &size.pages);
        std::sscanf(line, "Page size: %lf x %lf", &size.width, &size.height);
    }
    pclose(info);
    return size;
}
