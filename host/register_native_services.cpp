#include "register_native_services.h"

void registerNativeServices()
{
}
