// Entry point of zevhost; later work fills it in.
#include <cstdio>

int main() {
  std::puts("zevhost: el programa anfitrión de la familia. Aún no disponible en esta versión.");
  return 0;
}
