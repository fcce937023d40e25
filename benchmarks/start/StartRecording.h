#pragma once

// The statements a start ran, as the start probe writes them and the bare start reads them:
// one record a line head, "O <connection> <bytes>" (a connection opened on that main file) or
// "S <connection> <bytes>" (a statement with its values), followed by its bytes and a newline;
// "W <width> <height>" gives the size of the log-in window.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace startrec {

struct Record {
    char kind = 0; // 'O', 'S' or 'W'
    int a = 0;     // the connection, or the width
    int b = 0;     // the height
    std::string text;
};

inline void write(std::FILE* f, char kind, int connection, const char* text)
{
    const size_t n = std::strlen(text);
    std::fprintf(f, "%c %d %zu\n", kind, connection, n);
    std::fwrite(text, 1, n, f);
    std::fputc('\n', f);
    std::fflush(f);
}

inline std::vector<Record> read(const char* path)
{
    std::vector<Record> all;
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return all;
    char kind = 0;
    int a = 0;
    long b = 0;
    while (std::fscanf(f, " %c %d %ld", &kind, &a, &b) == 3) {
        Record r;
        r.kind = kind;
        r.a = a;
        if (kind == 'W') {
            r.b = int(b);
        } else {
            std::fgetc(f); // the head's newline
            r.text.resize(size_t(b));
            if (b > 0 && std::fread(r.text.data(), 1, size_t(b), f) != size_t(b))
                break;
        }
        all.push_back(std::move(r));
    }
    std::fclose(f);
    return all;
}

} // namespace startrec
