// The program's entry. The window, frame loop and application framework are started from here
// once they exist; until then the entry sets up the platform core and reports what it found.
#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::printf("Zanthe Baseball\n");
    return 0;
}
