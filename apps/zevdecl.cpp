// Entry point of zevdecl; later work fills it in.
#include <cstdio>

int main() {
  std::puts("zevdecl: el programa de declaración (formulario 0917). Aún no disponible en esta versión.");
  return 0;
}
