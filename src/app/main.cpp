#include <cstdio>

int main() {
  std::puts("Dice Delve is being built.");
  return 0;
}
