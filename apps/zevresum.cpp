// Entry point of zevresum; later work fills it in.
#include <cstdio>

int main() {
  std::puts("zevresum: la impresión del resumen de envío del formulario 0917. Aún no disponible en esta versión.");
  return 0;
}
