#include "platform/log/Log.h"

int main() {
  brisko::LogInfo("brisko");
  return 0;
}
