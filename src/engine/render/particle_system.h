#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"

namespace switchback {

class Sprite;

/// Where particles start and which way they go, in the object's own space.
enum class EmitterShape {
    Cone,    ///< From a disc of `_radius` in the x-z plane, upwards within `_angle`.
    Sphere,  ///< From inside `_radius`, outwards.
    Ring,    ///< From the rim of `_radius` in the x-z plane, outwards.
    Box,     ///< From inside `_boxSize`, upwards within `_angle`.
};

enum class ParticleFacing { Camera, Up };

/// What happens to the object when its effect has ended, after Stopped() is raised.
enum class ParticleEnd { Stay, Deactivate, Destroy };

struct ParticleHit {
    Vector3 point;
    Vector3 velocity;  ///< Before the bounce.
};

/// Emits, moves and draws particles: discs, sprites or small meshes. They move the same with and without a window.
/// Fields of two numbers are ranges from which each particle draws; sizes and speeds follow the object's scale.
class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    // These four take in the systems on the active objects below this one.
    /// Starts the emission from its beginning, unless it is under way.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    /// Whether particles are still to come or still alive.
    bool IsPlaying() const;

    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// While this is off, a playing system makes no particles.
    bool EmissionEnabled() const { return _emissionEnabled; }
    void SetEmissionEnabled(bool isEnabled) { _emissionEnabled = isEnabled; }

    /// Particles a second, besides the bursts.
    float EmissionRate() const { return _rate; }
    void SetEmissionRate(float rate) { _rate = rate; }

    bool ReportsCollisions() const { return _reportsCollisions; }
    void SetReportsCollisions(bool reports) { _reportsCollisions = reports; }

    /// Raised when the emission is over and the last particle, here and below, has died.
    Event<>& Stopped() { return _stopped; }

    /// Raised once a frame for each object that particles hit, while collisions are reported.
    Event<SceneObject&, std::span<const ParticleHit>>& Collided() { return _collided; }

    Geometry Prepare(const View& view) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    Bounds ComputeBounds() const override;

private:
    struct Burst {
        void Fields(FieldVisitor& field);

        float time = 0.0f;
        int count = 0;
    };

    /// In the world, or on the object when `_usesWorldSpace` is off.
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Vector3 spinAxis;
        Color color;
        float size = 0.0f;
        float angle = 0.0f;
        float spin = 0.0f;
        float age = 0.0f;
        float lifetime = 0.0f;
    };

    struct HitGroup {
        Ref<SceneObject> object;
        std::vector<ParticleHit> hits;
    };

    std::vector<Ref<ParticleSystem>> Family() const { return Owner().FindAllInChildren<ParticleSystem>(); }
    void Begin();
    void Emit(float seconds);
    void EmitBursts(float from, float until);
    void Spawn(int count);
    Ray DrawStart() const;
    void Move(float seconds);
    bool Bounce(Particle& particle, float seconds, std::vector<HitGroup>& groups) const;
    void Finish();
    Matrix4 ParticlesToWorld() const;

    float _duration = 1.0f;  ///< Seconds of one round of emission.
    bool _loops = false;
    bool _playsOnEnable = true;
    bool _usesUnscaledTime = false;
    bool _usesWorldSpace = true;
    float _delay = 0.0f;
    ParticleEnd _atEnd = ParticleEnd::Stay;

    bool _emissionEnabled = true;
    float _rate = 0.0f;
    std::vector<Burst> _bursts;
    int _maxParticles = 200;

    EmitterShape _shape = EmitterShape::Cone;
    float _radius = 0.0f;
    float _angle = 25.0f;  ///< Degrees.
    Vector3 _boxSize = Vectors::One;

    Vector2 _lifetime = Vector2(1.0f);
    Vector2 _speed = Vector2(1.0f);
    Vector2 _size = Vector2(0.2f);
    Vector2 _rotation;  ///< Degrees.
    Vector2 _spin;      ///< Degrees a second.
    Gradient _colors;   ///< Each particle takes one colour from it.

    Vector3 _acceleration;  ///< In the world.
    float _drag = 0.0f;     ///< The rate at which speed is lost, per second.
    Curve _sizeOverLife = Curve::Constant(0.0f, 1.0f, 1.0f);
    Gradient _colorOverLife;

    LayerMask _collidesWith;  ///< Only particles in world space collide.
    float _bounce = 0.4f;     ///< The share of its speed that a particle keeps.
    bool _reportsCollisions = false;

    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Mesh> _mesh;  ///< In place of a flat picture; wants a lit material.
    ParticleFacing _facing = ParticleFacing::Camera;

    std::vector<Particle> _particles;
    float _time = 0.0f;  ///< Into the round; negative during the delay.
    float _owedParticles = 0.0f;
    bool _isEmitting = false;
    bool _isUnderWay = false;  ///< Played, and not yet reported as stopped.
    Event<> _stopped;
    Event<SceneObject&, std::span<const ParticleHit>> _collided;
    Mesh _drawn;
};

}  // namespace switchback
