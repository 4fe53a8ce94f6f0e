#include "battle/BattleTypes.h"

#include "battle/camera/CameraTypes.h"

void RegisterBattleTypes(TypeRegistry& types) {
    RegisterCameraTypes(types);
}
