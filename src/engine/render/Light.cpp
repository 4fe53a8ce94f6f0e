/*
 * Keeps the enabled lights in a list and turns the one that lights a camera into shader globals.
 * Enabling appends and disabling removes, and SetUpFor takes the last light in the list whose
 * layer the camera sees.
 */
#include "engine/render/Light.h"

#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Properties.h"

namespace Engine {

namespace {

struct RunningLights : List<Light*> {};

} // namespace

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("Color", &Light::Color);
    type.Field("Sky", &Light::Sky);
    type.Field("Ground", &Light::Ground);
    type.Field("FogRange", &Light::FogRange);
    type.Field("Fog", &Light::Fog);
}

void Light::OnEnable() {
    PerRun<RunningLights>().push_back(this);
}

void Light::OnDisable() {
    PerRun<RunningLights>().Remove(this);
}

void Light::SetUpFor(const Camera& camera, PropertyBlock& globals) {
    const Light* light = nullptr;
    for (const Light* candidate : PerRun<RunningLights>())
        if (camera.Sees(candidate->GetGameObject().Layer()))
            light = candidate;

    // Only the camera's turn about the up axis counts, so the default sun follows its heading but
    // does not tilt with it.
    const Quat heading = Math::AngleAxis(Math::EulerAngles(camera.GetTransform().Rotation()).y, Math::Up);
    const Vec3 toLight = light ? -light->GetTransform().Forward() : heading * Vec3(-0.42f, 0.76f, -0.5f);
    globals.SetVector("_ToLight", Vec4(toLight, 0));
    globals.SetColor("_LightColor", light ? light->Color : Sunlight);
    globals.SetColor("_SkyColor", light ? light->Sky : Skylight);
    globals.SetColor("_GroundColor", light ? light->Ground : Bounce);

    const float depth = light ? light->FogRange.y - light->FogRange.x : 0;
    globals.SetColor("_FogColor", light ? light->Fog : ::Color());
    // Distance * x + y rises from 0 to 1 over the range: 10 to 30 gives (0.05, -0.5), which is 0
    // at 10 and 1 at 30. Without a light the depth is 0, so the null pointer is not read.
    globals.SetVector("_FogRamp", depth > 0 ? Vec4(1, -light->FogRange.x, 0, 0) / depth : Vec4(0));
}

} // namespace Engine
