#include <cstdio>

int main() {
    std::puts("Corvane " CORVANE_VERSION_TEXT);
    return 0;
}
