// Entry point of zevinst; later work fills it in.
#include <cstdio>

int main() {
  std::puts("zevinst: el instalador de las tablas del formulario 0917. Aún no disponible en esta versión.");
  return 0;
}
