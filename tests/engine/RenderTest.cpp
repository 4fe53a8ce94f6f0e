/*
 * Draws small scenes and compares single pixels, draw calls and reported mistakes with values
 * worked out beforehand. Most tests add objects to a common scene through OpenWith, let the
 * pipeline capture a picture and read it at points that follow from the camera: 10 pixels to a
 * unit, with the origin at pixel 50, 50 and y upwards. Others leave the screen aside and check
 * generated shapes, textures that cameras and commands draw into, or the messages for broken data.
 * What a test changes in the window, the camera or the atlas has to come before the capture that
 * should show it.
 */
#include "base/Strings.h"
#include "engine/os/Display.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "support/Sanitizers.h"

#include <chrono>
#include <csignal>

using namespace Engine;

namespace {

constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255};

/// The camera shows -5..5 on a screen of 100 by 100 pixels.
class RenderTest : public EngineTest {
protected:
    // The runtime starts before the window and the pipeline are touched. With drawing on every
    // frame turned off, a step does not draw by itself, and a test decides with Capture when a
    // picture is made.
    RenderTest() {
        Runtime.Start();
        Window::Current().Resize({100, 100});
        Pipeline().DrawsEveryFrame = false;
    }

    static RenderPipeline& Pipeline() { return RenderPipeline::Current(); }

    // The text is pasted after "children:", so a line indented by four spaces adds an object to
    // the scene, while one that starts at the margin adds an asset of its own, such as a material.
    // The camera's mask of 1 admits layer 0 only.
    void OpenWith(const std::string& children) {
        Open(R"(
ball: { type: Mesh, Parts: { Shape: Sphere, Size: 2, Glow: 1 } }
scene:
  type: Template
  children:
    camera:
      Transform: { Position: [0, 0, -10] }
      Camera: { OrthographicSize: 5, Background: "#000", CullingMask: 1, Antialias: false }
)" + children);
    }

    // The source has to define `vec4 Shade()`, which gives the colour of a pixel.
    static Handle<Material> MaterialOf(const std::string& source) {
        const Handle<Material> material = Material::Create(Shading::Unlit);
        material->Shader = CreateAsset<Shader>("custom", source);
        return material;
    }
};

TEST(Shapes, FillTheirBoxAndFaceOutwardsAtAnyDetail) {
    for (const Shape shape : EnumValues<Shape>())
        for (const float detail : {1.0f, 300.0f})
            for (const float round : {0.0f, 0.2f}) {
                SCOPED_TRACE(Format("{} at {}, round {}", shape, detail, round));
                const Vec3 size{3, 1, 2};
                const MeshData mesh = BuildShape({shape, size, round}, detail);
                // Without this, a shape with no triangles would pass, since the loops below would
                // have nothing to check.
                ASSERT_FALSE(mesh.Indices.empty());
                // Half the size is the bound on each axis, with a thousandth of the size as room
                // for rounding: for a width of 3, x may reach 1.503.
                for (const Vertex& vertex : mesh.Vertices)
                    ASSERT_TRUE(glm::all(glm::lessThanEqual(glm::abs(vertex.Position), size * 0.501f)));
                for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
                    const auto corner = [&](std::size_t n) { return mesh.Vertices.at(mesh.Indices[i + n]); };
                    // The order of the corners decides which side is the front, and the cross
                    // product points out of that side. It has to agree with the corners' normals.
                    // As the result must be above 0, a triangle without area fails too.
                    const Vec3 front =
                        glm::cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position);
                    ASSERT_GT(glm::dot(front, corner(0).Normal + corner(1).Normal + corner(2).Normal), 0);
                }
            }
}

TEST_F(RenderTest, DrawsNearOverFarAndCopiesOfAMeshInOneCall) {
    OpenWith(R"(
    near: { Transform: { Position: [3, 3, 0] }, MeshRenderer: { Mesh: ball, Color: "#f00" } }
    far: { Transform: { Position: [2, 3, 4] }, MeshRenderer: { Mesh: ball, Color: "#0f0" } }
    behind: { Transform: { Position: [0, 0, -20] }, MeshRenderer: { Mesh: { Parts: { Shape: Cube } } } }
    other-layer: { layer: 3, MeshRenderer: { Mesh: ball } }
)");
    const Bitmap picture = Pipeline().Capture();
    // The near ball covers x from 70 to 90 and the far one from 60 to 80, so both lie under 76 and
    // only the far one under 64. The middle stays black because one object there is behind the
    // camera at z -10 and the other is on layer 3, outside the mask.
    EXPECT_EQ(picture.At(76, 80), Red);
    EXPECT_EQ(picture.At(64, 80), Green);
    EXPECT_EQ(picture.At(50, 50), Black);
    // Two balls are visible, of one mesh but in different colours, so a colour of its own must not
    // cost a renderer a call of its own.
    EXPECT_EQ(Pipeline().DrawCalls(), 1);
    EXPECT_EQ(Bitmap::FromPng(picture.EncodePng()).Pixels, picture.Pixels);
}

TEST_F(RenderTest, AnUpperCameraDrawsOverALowerOneWithSmoothEdges) {
    OpenWith(R"(
    under: { Transform: { Position: [-3, 3, -5] }, MeshRenderer: { Mesh: ball, Color: "#0f0" } }
    upper: { Camera: { OrthographicSize: 5, Order: 1, ClearsBackground: false, CullingMask: 2 } }
    over: { layer: 1, Transform: { Position: [-2, 3, 5] }, MeshRenderer: { Mesh: ball, Color: "#f00" } }
)");
    const Bitmap picture = Pipeline().Capture();
    // The lower ball spans x from 10 to 30 and the upper one from 20 to 40. At 26 they overlap,
    // and red wins by the order of the cameras, although its ball lies farther along z, at 5
    // against -5.
    EXPECT_EQ(picture.At(14, 80), Green);
    EXPECT_EQ(picture.At(26, 80), Red);
    // Hard edges would leave red at 0 or 255 only. The values between come from the upper camera,
    // which does not turn antialiasing off as the common one does.
    EXPECT_GT(std::ranges::count_if(picture.Pixels, [](Color32 pixel) { return pixel.r > 40 && pixel.r < 215; }), 10);
}

TEST_F(RenderTest, MirroredPartsAndObjectsKeepTheirFronts) {
    OpenWith(R"(
    pair: { MeshRenderer: { Mesh: { Parts: { Shape: Quad, At: [3, 0, 0], Color: "#f00", Glow: 1, Mirror: true } } } }
    flipped: { Transform: { Scale: [-1, 1, 1] }, MeshRenderer: { Mesh: { Parts: { Shape: Quad, Glow: 1 } }, Color: "#00f" } }
    turned: { Transform: { Position: [0, 3, 0], Rotation: [0, 180, 0] }, MeshRenderer: { Mesh: { Parts: { Shape: Quad } } } }
)");
    // Mirroring reverses the order of a triangle's corners, which would turn its front away unless
    // the drawing makes up for it. The mirrored part at x -3 and the object scaled by -1 must
    // therefore show, while the quad turned by 180 degrees shows its back and stays invisible.
    const Bitmap picture = Pipeline().Capture();
    EXPECT_EQ(picture.At(20, 50), Red);
    EXPECT_EQ(picture.At(80, 50), Red);
    EXPECT_EQ(picture.At(50, 50), Blue);
    EXPECT_EQ(picture.At(50, 80), Black);
}

TEST_F(RenderTest, ScreenPointsAgreeWithThePictureAtAnySizeAndDensity) {
    OpenWith(
        R"(    spot: { Transform: { Position: [1, 2, 3], Scale: 0.3 }, MeshRenderer: { Mesh: ball, Color: "#f00" } })");
    Camera& camera = *Camera::Main();
    camera.OrthographicSize = 0;
    camera.MinAspect = 1;
    camera.GetTransform().SetRotation(Math::Euler({-5, 10, 20}));
    // The first size has an aspect of about 0.43, below the MinAspect of 1, and the second one of
    // 1.33, above it. The second also has a density of 2, so points and pixels that were mixed up
    // would miss the small ball.
    for (const auto& [size, density] : {std::pair(Vec2Int(90, 210), 1.0f), {{160, 120}, 2.0f}}) {
        Window::Current().Resize(size, density);
        const Vec3 spot{1, 2, 3}, screen = camera.WorldToScreenPoint(spot);
        EXPECT_EQ(Pipeline().Capture().At(Math::FloorToInt(screen.x), Math::FloorToInt(screen.y)), Red);
        const Ray ray = camera.ScreenPointToRay(screen);
        // The way back: the ray through the screen point, followed as far as the spot is from its
        // origin, has to end at the spot again.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.Origin, spot)), spot), 1e-3f);
    }
}

TEST_F(RenderTest, AnOwnMaterialTintsOneRendererOnly) {
    OpenWith(R"(
    left: { Transform: { Position: [-3, 0, 0] }, MeshRenderer: { Mesh: ball, Material: paint } }
    right: { Transform: { Position: [3, 0, 0] }, MeshRenderer: { Mesh: ball, Material: paint } }
paint: { type: Material, Properties: { _Color: "#00f" } }
)");
    const Handle<Material> own = Find<MeshRenderer>("left")->OwnMaterial();
    // Asking again returns the same material and makes no second copy, so changes made through
    // either handle meet.
    EXPECT_EQ(Find<MeshRenderer>("left")->OwnMaterial(), own);
    EXPECT_EQ(Pipeline().Capture().At(20, 50), Blue);
    // The file wrote the colour as `_Color`. Red in the picture means that `_TintColor` replaces
    // that blue: multiplied with it, the result would be black.
    own->SetColor("_TintColor", {1, 0, 0, 1});
    const Bitmap picture = Pipeline().Capture();
    EXPECT_EQ(picture.At(20, 50), Red);
    EXPECT_EQ(picture.At(80, 50), Blue);

    // The renderer owns this copy, so it goes with its object and the handle becomes empty.
    Destroy(Scene::Find("left"));
    EXPECT_FALSE(own);
}

TEST_F(RenderTest, LinesAndTrailsShowAndTrailsFade) {
    OpenWith(R"(
    line: { LineRenderer: { Positions: [[-4, 3, 0], [4, 3, 0]], StartWidth: 1, EndWidth: 1, Color: "#0f0" } }
    comet: { TrailRenderer: { StartWidth: 1, EndWidth: 1, EndColor: "#fff", Color: "#f00", Duration: 0.5 } }
)");
    // One step follows each move, so that the trail gets a point at each place. Pixel 30 is x -2,
    // which the comet has long left by the end.
    for (int x = -4; x <= 4; ++x) {
        Find<Transform>("comet")->SetPosition({x, 0, 0});
        Step();
    }
    const Bitmap picture = Pipeline().Capture();
    EXPECT_EQ(picture.At(50, 80), Green);
    EXPECT_EQ(picture.At(30, 50), Red);
    EXPECT_EQ(Pipeline().DrawCalls(), 1);
    // 0.6 seconds exceed the trail's duration of 0.5, and the comet stands still meanwhile, so
    // nothing of the trail may be left.
    Advance(0.6);
    EXPECT_EQ(Pipeline().Capture().At(30, 50), Black);
}

TEST_F(RenderTest, SpritesAreSharpUprightBatchedAndOutliveAWipeOfTheAtlas) {
    const auto sprite = CreateAsset<Sprite>("flag", R"(<svg stroke-width="9" viewBox="0 0 4 4" data-border="1 2 1 0">
        <rect width="4" height="2" fill="#f00"/><rect y="2" width="4" height="2" fill="#00f"/></svg>)");
    EXPECT_EQ(sprite->Border(), Vec4(1, 2, 1, 0));
    Pipeline().DrawOverlay.Subscribe([&](DrawList* list) {
        // The regions are looked up anew for each drawing. Kept outside the callback, they would
        // still point to the old places once the atlas has been wiped.
        const AtlasRegion flag = sprite->Region({64, 64}), white = Atlas::Shared().White();
        list->AddQuad({{0, 0}, {64, 64}}, flag.Uv, Color::White, {flag.Page});
        list->AddQuad({{70, 0}, {10, 10}}, white.Uv, Green, {white.Page});
        list->AddQuad({{0, 70}, {100, 30}}, white.Uv, Green, {white.Page, nullptr, Rect{{0, 0}, {50, 100}}});
    });

    for (int generation = 0; generation < 2; ++generation) {
        const Bitmap picture = Pipeline().Capture();
        EXPECT_EQ(Atlas::Shared().Generation(), generation);
        // The flag is 64 high, so its colours meet between rows 31 and 32: blue, the lower half of
        // the SVG, is below, and no blended row lies between. The clip ends at x 50, which leaves
        // 49 green and 50 black.
        EXPECT_THAT((std::array{picture.At(9, 31), picture.At(9, 32), picture.At(75, 5), picture.At(49, 80),
                                picture.At(50, 80)}),
                    testing::ElementsAre(Blue, Red, Green, Green, Black));
        EXPECT_EQ(Pipeline().DrawCalls(), 2);
        // Only the first round fills the atlas. The large bitmaps push it to five pages, and by
        // the next capture it has been wiped, which raises the generation to 1; the same picture
        // has to come out again.
        while (generation == 0 && Atlas::Shared().PageCount() < 5)
            Atlas::Shared().Add(1030, 1030, std::vector<Color32>(1030 * 1030));
    }
}

TEST_F(RenderTest, ACameraDrawsIntoItsTextureAndReplaysItsCommands) {
    OpenWith(R"(    spot: { Transform: { Position: [3, 3, 0] }, MeshRenderer: { Mesh: ball, Color: "#f00" } })");
    const Handle<Camera> camera = Camera::Main();
    camera->TargetTexture = RenderTexture::Create({{100, 100}, RenderTextureFormat::ARGBHalf});
    camera->DepthTextureMode = DepthTextureMode::DepthNormals;
    const auto result = RenderTexture::Create({{100, 100}});

    const auto commands = MakeRef<CommandBuffer>("ids");
    // The commands are only recorded here and run in this order during the capture. The temporary
    // texture must exist before it becomes the target, and may be released only after Blit has
    // read it. Its half floats can hold the 7 as it is, and point filtering keeps it from blending
    // with its neighbours.
    commands->GetTemporaryTexture("_Ids", {{100, 100}, RenderTextureFormat::RHalf, 16, TextureFilter::Point});
    commands->SetRenderTarget("_Ids");
    commands->ClearRenderTarget(true, Color::Clear);
    commands->SetGlobalInt("_Id", 7);
    commands->DrawRenderer(Find<Renderer>("spot"),
                           MaterialOf("uniform int _Id; vec4 Shade() { return vec4(_Id, 0, 0, 1); }"));
    // Green needs three things at once: the second pass, numbered 1, the 7 drawn before, and a
    // depth near 9. The camera stands at z -10 and the front of the ball at -1, hence the 9.
    commands->Blit("_Ids", result, MaterialOf(R"(uniform sampler2D _CameraDepthNormalsTexture;
        vec4 Shade() {
            float depth = texture(_CameraDepthNormalsTexture, vUv).b;
            return vec4(0, PASS == 1 && MainTexture(vUv).r == 7.0 && abs(depth - 9.0) < 0.2, 0, 1);
        })"),
                   1);
    commands->ReleaseTemporaryTexture("_Ids");
    camera->AddCommandBuffer(CameraEvent::AfterEverything, commands);

    // The camera draws into its texture, so the screen gets nothing of the ball.
    EXPECT_EQ(Pipeline().Capture().At(80, 80), Black);
    EXPECT_EQ(camera->TargetTexture->ReadPixels().At(80, 80), Red);
    EXPECT_EQ(result->ReadPixels().At(80, 80), Green);
    EXPECT_EQ(result->ReadPixels().At(20, 20), Black);
}

TEST_F(RenderTest, LooseMeshesLastOneFrameAndLinesReachTheirTexture) {
    OpenWith("");
    Graphics::DrawMesh(Assets::Get<Mesh>("ball"), Mat4(1), nullptr);
    Step();
    EXPECT_EQ(Pipeline().Capture().At(50, 50), Color32());
    // No mesh is handed in for this second step, so the one from before must be gone.
    Step();
    EXPECT_EQ(Pipeline().Capture().At(50, 50), Black);

    const auto chart = RenderTexture::Create({{10, 10}});
    // The rectangle from 0 to 1 is spread over 10 by 10 pixels, so the line at y 0.25 falls on
    // 2.5, which is row 2.
    Graphics::DrawLines(*chart, Color::Black, {{0, 0}, {1, 1}},
                        std::array{Vertex2D{{0, 0.25f}, {}, Red}, Vertex2D{{1, 0.25f}, {}, Red}});
    EXPECT_EQ(chart->ReadPixels().At(5, 2), Red);
}

TEST_F(RenderTest, MistakesAreReported) {
    EXPECT_THAT(
        TryLoad({{"a.yaml", "egg: { type: Mesh, Parts: { Mesh: hen } }\nhen: { type: Mesh, Parts: { Mesh: egg } }"}}),
        testing::HasSubstr("a.yaml:1"));
    EXPECT_THAT(TryLoad({{"b.yaml", "\nrow: { type: Mesh, Parts: { Shape: Cube, Row: 100 } }\n"
                                    "field: { type: Mesh, Parts: { Mesh: row, Row: 100, Ring: 100 } }"}}),
                testing::HasSubstr("b.yaml:3: The mesh 'field' places 1000000 shapes, and may place at most 4000"));
    for (const char* file : {"", "<svg>", "\x89PNG", R"(<svg width="4" height="4" data-border="3 0 3 0"/>)"})
        EXPECT_THROW(Sprite{file}, FormatError) << file;

    const Handle<Material> broken = MaterialOf("vec4 Shade() { return nonsense; }");
    Pipeline().DrawOverlay.Subscribe([&](DrawList* list) { list->AddQuad({{}, {9, 9}}, {}, Red, {nullptr, broken}); });
    // Two pictures use the broken shader, but the log may hold only one message, or a running game
    // would repeat it on each frame.
    Pipeline().Capture();
    Pipeline().Capture();
    EXPECT_EQ(Logged.Take("does not compile"), 1);
}

// Each mesh is measured once, without recursion: a deep chain, a circle or a wide tree is refused by one line, at once.
TEST_F(RenderTest, MeshesAreCheckedAtAnyDepthAndOnce) {
    // Mesh i places mesh i + 1, which the function writes; the last one is a cube.
    const auto chain = [](int count, const std::function<std::string(int)>& parts) {
        std::string yaml = Format("m{}: {{ type: Mesh, Parts: {{ Shape: Cube }} }}\n", count - 1);
        for (int i = 0; i < count - 1; ++i)
            yaml += Format("m{}: {{ type: Mesh, Parts: [{}] }}\n", i, parts(i));
        return yaml;
    };
    const auto next = [](int i) { return Format("{{ Mesh: m{} }}", i + 1); };
    std::string circle;
    for (int i = 0; i < 18; ++i)
        circle += Format("m{}: {{ type: Mesh, Parts: {{ Mesh: m{} }} }}\n", i, (i + 1) % 18);
    // "@" stands for the folder of the case.
    const struct {
        const char* Shape;
        std::string Yaml;
        const char* Says;
    } cases[] = {
        {"a circle of 18", circle,
         "1: The meshes '@/m0', '@/m1', '@/m2', '@/m3', '@/m4', '@/m5', '@/m6', '@/m7', 10 more contain each other"},
        {"a chain of 20000", chain(20000, next),
         "19969: The mesh '@/m19967' places meshes 33 deep, and may place them"},
        // Two copies on every other level: never more than 4000 within 16 levels, but 32768 in all.
        {"copies past 16 levels", chain(31, [](int i) { return Format("{{ Mesh: m{}, Row: {} }}", i + 1, 2 - i % 2); }),
         "8: The mesh '@/m6' places 4096 shapes, and may place at most 4000"},
        {"eight wide and 20 deep",
         chain(21,
               [](int i) {
                   // Eight copies on each level multiply quickly: 'm17' stands three levels above
                   // the cube with 512 shapes, and 'm16' is the first past 4000, with 8 to the
                   // power of 4, or 4096.
                   return Strings::Join(std::vector<std::string>(8, Format("{{ Mesh: m{}, Size: 0 }}", i + 1)), ", ");
               }),
         "18: The mesh '@/m16' places 4096 shapes"},
    };
    int folder = 0;
    for (const auto& [shape, yaml, says] : cases) {
        const auto start = std::chrono::steady_clock::now();
        const std::string mistakes = TryLoad({{Format("{}/meshes.yaml", ++folder), yaml}});
        // The limit is on elapsed time and is stretched by a factor for sanitizers. Following each
        // copy on its own would mean 8 to the power of 20 visits in the widest case.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2) * UnderSanitizers) << shape;
        // Each expected text begins with its line number, so that it continues the file name.
        EXPECT_THAT(mistakes, testing::HasSubstr(Format("{}/meshes.yaml:{}", folder,
                                                        Strings::Replace(says, "@", std::to_string(folder)))))
            << shape;
        EXPECT_EQ(std::ranges::count(mistakes, '\n'), 0) << shape << ": " << mistakes.substr(0, 1000);
    }
}

TEST_F(RenderTest, SignalsEndTheRun) {
    Step();
    EXPECT_FALSE(Application::IsQuitting());
    // `raise` returns only after the handler has run, so the next step can already act on the
    // signal. With the default action, SIGTERM would end the test process here.
    std::raise(SIGTERM);
    Step();
    EXPECT_TRUE(Application::IsQuitting());
}

} // namespace
