// Times the benchmark's scenes on one of Mesa's software OpenGL drivers, on one thread, and prints
// "scene milliseconds" a line. GALLIUM_DRIVER chooses the driver.
#include "bench/scenes.h"

#include <GL/osmesa.h>
#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string_view>

using namespace bench;

namespace {

struct Options {
    bool rgb565 = false;
    bool display_list = true;
    std::string dump_prefix;
};

// Errors go to stderr, so that stdout holds nothing but the result lines.
[[noreturn]] void Fail(const char* message)
{
    std::fprintf(stderr, "%s\n", message);
    std::exit(EXIT_FAILURE);
}

// A repeated option overrides the earlier one, and an unknown argument ends the program with the
// usage text.
Options ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--format=bgra" || argument == "--format=rgb565")
            options.rgb565 = argument.ends_with("rgb565");
        else if (argument == "--submit=list" || argument == "--submit=arrays")
            options.display_list = argument.ends_with("list");
        else if (argument.starts_with("--dump="))
            options.dump_prefix = argument.substr(argument.find('=') + 1);
        else
            Fail("usage: gl_peer [--format=bgra|rgb565] [--submit=list|arrays] [--dump=PREFIX]");
    }
    return options;
}

void SetUpCamera()
{
    // Dividing by 360 rather than 180 halves the angle: 45 degrees give 22.5, so `top` is about
    // 0.414 and `right` about 0.552 on the near plane.
    const double top = hither * std::tan(field_of_view / 360 * std::numbers::pi);
    const double right = top * width / height;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    // This multiplies the current matrix, so it relies on the identity that a new context starts
    // with. A second call would compound the projection.
    glFrustum(-right, right, -top, top, hither, yon);
    glMatrixMode(GL_MODELVIEW);
    // The camera's place stays at the bottom of the modelview stack, and DrawFrame pushes each
    // copy's transform on top of it.
    glTranslated(0, 0, -camera_distance);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // OpenGL dithers by default, which would alter the colours of a 16-bit buffer.
    glDisable(GL_DITHER);
}

void SetUpLight()
{
    // A fourth component of 0 makes this a direction and not a point, so the translation already
    // in the modelview matrix does not affect it.
    const float direction[] = {towards_light[0], towards_light[1], towards_light[2], 0};
    const float colour[] = {surface_colour[0], surface_colour[1], surface_colour[2], 1};
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glEnable(GL_LIGHT0);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, colour);
    glShadeModel(GL_SMOOTH);
}

void SetUpTexture()
{
    std::vector<Rgb> texels(texture_size * texture_size);
    // x runs fastest: index 257 is the texel x = 1, y = 1.
    for (int i = 0; i < std::ssize(texels); ++i)
        texels[i] = Texel(i % texture_size, i / texture_size);
    // OpenGL copies the texels, so the vector may go afterwards. A row is 768 bytes, a multiple of
    // the default alignment of 4, and needs no padding.
    glTexImage2D(GL_TEXTURE_2D, 0, 3, texture_size, texture_size, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    // The default filter wants mipmaps. With level 0 alone the texture would be incomplete and
    // would not be applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}

// OpenGL keeps pointers into the mesh, not copies, so the scene must outlive its drawing from
// arrays.
void Bind(const Scene& scene)
{
    // Each feature is switched off as well as on, because the state of the scene before is still
    // set.
    const auto use = [](bool on, GLenum feature, GLenum array) {
        on ? glEnable(feature) : glDisable(feature);
        on ? glEnableClientState(array) : glDisableClientState(array);
    };
    use(!scene.textured, GL_LIGHTING, GL_NORMAL_ARRAY);
    use(scene.textured, GL_TEXTURE_2D, GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, scene.mesh.positions.data());
    glNormalPointer(GL_FLOAT, 0, scene.mesh.normals.data());
    glTexCoordPointer(2, GL_FLOAT, 0, scene.mesh.texture_coordinates.data());
}

void DrawMesh(const Mesh& mesh)
{
    glDrawElements(mesh.strip ? GL_TRIANGLE_STRIP : GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()),
                   GL_UNSIGNED_SHORT, mesh.indices.data());
}

// The arrays are read while the list is compiled, so Bind must come first. GL_COMPILE records the
// draw without performing it.
GLuint CompileList(const Mesh& mesh)
{
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    DrawMesh(mesh);
    glEndList();
    return list;
}

/// A list of 0 draws from the vertex arrays.
void DrawFrame(const Scene& scene, GLuint list, int frame)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const Vector3& centre : scene.centres) {
        // Each copy starts again from the camera's matrix. Without the push and pop, the
        // transforms would pile up from copy to copy.
        glPushMatrix();
        glTranslatef(centre[0], centre[1], centre[2]);
        // The last transform given is the first applied to a vertex, so the mesh turns about its
        // own centre and is then moved into place.
        glRotatef(static_cast<float>(frame), spin_axis[0], spin_axis[1], spin_axis[2]);
        list ? glCallList(list) : DrawMesh(scene.mesh);
        glPopMatrix();
    }
    // Waits until the frame is complete. Otherwise the clock could stop while work is still
    // queued.
    glFinish();
}

void Measure(const Scene& scene, const Options& options)
{
    Bind(scene);
    const GLuint list = options.display_list ? CompileList(scene.mesh) : 0;
    const double milliseconds =
        MedianMilliseconds(timed_frames, [&](int frame) { DrawFrame(scene, list, frame); });
    // An error flag stays set until it is read, so one check also covers the set-up calls and the
    // timed frames, and costs no time within them.
    if (glGetError() != GL_NO_ERROR)
        Fail("OpenGL reported an error");
    std::printf("%s %.3f\n", scene.name.c_str(), milliseconds);

    if (!options.dump_prefix.empty()) {
        // The last frame timed was 119, so the frame to dump has to be drawn anew.
        DrawFrame(scene, list, dumped_frame);
        std::vector<Rgb> rows(width * height);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
        // OpenGL's row 0 is at the bottom and DumpFrame's at the top: y = 0 reads row 479.
        DumpFrame(options.dump_prefix + scene.name + ".ppm",
                  [&](int x, int y) { return rows[(height - 1 - y) * width + x]; });
    }
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = ParseOptions(argc, argv);

    // Set before the context is created, since llvmpipe reads it when it starts. With 0 it
    // rasterises on the calling thread.
    setenv("LP_NUM_THREADS", "0", 1);
    // llvmpipe frees its triangle bins every frame. If glibc hands them back to the kernel, page faults
    // nearly triple the time of "crowd".
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // Blocks below 32 MiB then come from the heap. Blocks that are mapped one by one go back to
    // the kernel when freed, whatever the trim threshold is.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    constexpr int depth_bits = 16;
    // OSMesa draws straight into this memory, so it must outlive the context. RGB 565 fills half
    // of it.
    std::vector<std::uint32_t> pixels(width * height);
    const GLenum format = options.rgb565 ? OSMESA_RGB_565 : OSMESA_BGRA;
    const GLenum type = options.rgb565 ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE;
    OSMesaContext context = OSMesaCreateContextExt(format, depth_bits, 0, 0, nullptr);
    // OpenGL calls need a current context, so all the set-up below has to follow this.
    if (!context || !OSMesaMakeCurrent(context, pixels.data(), type, width, height))
        Fail("cannot create an OSMesa context");
    std::fprintf(stderr, "%s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    SetUpCamera();
    SetUpLight();
    SetUpTexture();
    for (const Scene& scene : Scenes())
        Measure(scene, options);
    OSMesaDestroyContext(context);
}
