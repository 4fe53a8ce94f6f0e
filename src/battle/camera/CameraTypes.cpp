/*
 * Adds the camera's assets, components and board node to the type registry in one call; a new
 * camera type has to join the list.
 */
#include "battle/camera/CameraTypes.h"

#include "battle/camera/CameraController.h"
#include "battle/camera/CameraScreenshot.h"
#include "battle/camera/CameraTransitionNode.h"
#include "engine/assets/TypeRegistry.h"

void RegisterCameraTypes(TypeRegistry& types) {
    using namespace CameraManagement;
    types.Add<CameraPosition, CameraService, CameraController, CameraTransitionNode, CameraScreenshot>();
}
