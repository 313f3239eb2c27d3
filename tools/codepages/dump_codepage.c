/* Prints what the system converter makes of each byte of a code page, one line per byte:
 * "0xBB 0xUUUU". With no argument it prints the ANSI code page (GetACP).
 * Cross-built with MinGW and run under Wine to make codepage_tables.cpp (see make_tables.py). */
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        printf("%u\n", GetACP());
        return 0;
    }
    const int codePage = atoi(argv[1]);
    for (int b = 0; b < 256; ++b) {
        const char c = (char)b;
        wchar_t wide[4];
        const int n = MultiByteToWideChar(codePage, 0, &c, 1, wide, 4);
        printf("0x%02X", b);
        for (int i = 0; i < n; ++i) {
            printf(" 0x%04X", (unsigned)wide[i]);
        }
        printf(n == 0 ? " none\n" : "\n");
    }
    return 0;
}
