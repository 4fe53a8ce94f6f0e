/*
 * Lends each enabled preview a render texture, which its camera draws into and its node hands to
 * the board. The textures come from one pool shared through `PerRun`, made when the first preview
 * needs it and dropped by `ReleasePool`. Enabling and disabling mirror each other: lease and
 * connect, then disconnect and give back.
 */
#include "battle/preview/RtCapture.h"

#include "engine/render/Texture.h"
#include "engine/scene/ObjectPool.h"
#include "framework/debugger/Debugger.h"

namespace UnitPreview {

using Engine::RenderTexture, Engine::RenderTextureFormat;

namespace {

using TexturePool = ObjectPool<Handle<RenderTexture>>;

// Empty until the first `OnEnable`, and again after `ReleasePool`.
struct Shared {
    std::optional<TexturePool> RtPool;
};

TexturePool CreatePool() {
    return TexturePool({
        .Create =
            [] {
                return RenderTexture::Create(
                    {.Size = {512, 512}, .Format = RenderTextureFormat::ARGBHalf, .DepthBits = 32});
            },
        .OnRelease = [](const Handle<RenderTexture>& texture) { texture->Release(); },
        .OnDiscard = [](const Handle<RenderTexture>& texture) { Destroy(texture); },
    });
}

} // namespace

void RtCaptureNode::Describe(TypeBuilder<RtCaptureNode>& type) {
    type.Display("Render Texture (RT) Capture", Board::Styles::Tarnwick);
    type.Field("Value", &RtCaptureNode::Value);
}

void RtCaptureNode::OnRtEnabled(const Board::Scope& scope, const Handle<RenderTexture>& texture) {
    Value.Activate(scope, texture);
}

void RtCaptureController::Describe(TypeBuilder<RtCaptureController>& type) {
    type.Field("Camera", &RtCaptureController::Camera).Required();
    type.Field("Node", &RtCaptureController::Node).Required();
}

void RtCaptureController::ReleasePool() {
    // Takes the pool out of the shared state before clearing it, so that a later `OnEnable` makes
    // a new one.
    if (auto pool = std::exchange(PerRun<Shared>().RtPool, std::nullopt))
        pool->Clear();
}

void RtCaptureController::OnEnable() {
    std::optional<TexturePool>& pool = PerRun<Shared>().RtPool;
    if (!pool)
        pool = CreatePool();
    _currentRt = pool->Get();
    Camera->TargetTexture = _currentRt;
    Node->OnRtEnabled(GetScope(), _currentRt);

    // Adds a debug entry for each format. The lambda copies `format`, as the loop variable is gone
    // by the time it is called.
    for (const RenderTextureFormat format : EnumValues<RenderTextureFormat>())
        HVUtils::Debugger::Display(Format("Test/RT/{}", format), Callback<>(this, [=, this] { SetFormat(format); }));
}

void RtCaptureController::OnDisable() {
    // The camera may be gone already. If not, it must let go of the texture before another preview
    // can lease it.
    if (Camera)
        Camera->TargetTexture = nullptr;
    // Clearing the member also turns the debug entries into no-ops, since `SetFormat` needs a
    // leased texture. With no pool left to take the texture, it is destroyed here.
    const Handle<RenderTexture> texture = std::exchange(_currentRt, nullptr);
    if (auto& pool = PerRun<Shared>().RtPool; pool && texture)
        pool->Release(texture);
    else
        Destroy(texture);
    Node->OnRtDisabled(GetScope());
}

void RtCaptureController::SetFormat(RenderTextureFormat format) {
    if (!_currentRt)
        return;
    _currentRt->SetFormat(format);
    Log::Info("Set RenderTextureFormat = {0}", _currentRt->Format());
}

} // namespace UnitPreview
