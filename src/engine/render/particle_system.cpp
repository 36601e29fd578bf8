/*
 * Simulates particles and rebuilds one mesh from them for drawing. Begin starts a run; in each
 * late frame of it Move ages and shifts the particles, Emit adds new ones, and Finish ends the run
 * once emission is over and the particles of the whole family are gone. _isEmitting says that new
 * particles may come, while _isUnderWay lasts until Finish or until the component is disabled.
 * Positions and velocities are in world space or the object's own space depending on
 * _usesWorldSpace, and sizes are in world units in both cases.
 */
#include "engine/render/particle_system.h"

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/detail/view.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace switchback {

namespace {

// Lifetimes and the run's length serve as divisors, so neither may reach zero.
constexpr float MinDuration = 0.05f;
/// A particle that bounces is set this far off the surface, so that its next ray starts outside.
constexpr float BounceClearance = 0.01f;

float Draw(Vector2 range) {
    return range.x == range.y ? range.x : Random::Range(range.x, range.y);
}

Vector3 OnGround(Vector2 point) {
    return {point.x, 0.0f, point.y};
}

Vector3 UpWithin(float degrees) {
    const Vector2 tilt = Random::InsideUnitCircle();
    // The axis lies in the ground plane, and the distance from the circle's centre sets the tilt:
    // 0.5 with 30 degrees leans 15 degrees from up.
    return FromAxisAngle(OnGround(tilt), Length(tilt) * degrees) * Vectors::Up;
}

}  // namespace

void ParticleSystem::Burst::Fields(FieldVisitor& field) {
    field("time", time);
    field("count", count);
}

ParticleSystem::ParticleSystem() : Renderer("materials/particles", false) {}

void ParticleSystem::Fields(FieldVisitor& field) {
    Renderer::Fields(field);
    field("duration", _duration);
    field("loops", _loops);
    field("playsOnEnable", _playsOnEnable);
    field("usesUnscaledTime", _usesUnscaledTime);
    field("usesWorldSpace", _usesWorldSpace);
    field("delay", _delay);
    field("atEnd", _atEnd);
    field("emissionEnabled", _emissionEnabled);
    field("rate", _rate);
    field("bursts", _bursts);
    field("maxParticles", _maxParticles);
    field("shape", _shape);
    field("radius", _radius);
    field("angle", _angle);
    field("boxSize", _boxSize);
    field("lifetime", _lifetime);
    field("speed", _speed);
    field("size", _size);
    field("rotation", _rotation);
    field("spin", _spin);
    field("colors", _colors);
    field("acceleration", _acceleration);
    field("drag", _drag);
    field("sizeOverLife", _sizeOverLife);
    field("colorOverLife", _colorOverLife);
    field("collidesWith", _collidesWith);
    field("bounce", _bounce);
    field("reportsCollisions", _reportsCollisions);
    field("sprite", _sprite);
    field("mesh", _mesh);
    field("facing", _facing);
}

void ParticleSystem::Operations(OperationVisitor& operation) {
    Renderer::Operations(operation);
    operation("Play", this, &ParticleSystem::Play);
    operation("Stop", this, &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Family()) {
        system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Family()) {
        system->_isEmitting = false;
    }
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(
        Family(), [](const Ref<ParticleSystem>& system) { return system->_isEmitting || !system->_particles.empty(); });
}

Geometry ParticleSystem::Prepare(const View& view) {
    const Matrix4 toWorld = ParticlesToWorld();
    const Vector3 right = _facing == ParticleFacing::Camera ? view.right : Vectors::Right;
    const Vector3 up = _facing == ParticleFacing::Camera ? view.up : Vectors::Forward;
    const std::array<Vector2, 4> uvs = _sprite ? CornersOf(_sprite->Uvs()) : QuadUvs;

    MeshData& drawn = _drawn.Edit();
    drawn.Clear();
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        // Vertices are made in world space, which is why the geometry is returned with an identity
        // matrix.
        const Vector3 center = MultiplyPoint(toWorld, particle.position);
        const float size = particle.size * _sizeOverLife.Evaluate(life);
        const Color color = particle.color * _colorOverLife.Evaluate(life);
        if (_mesh) {
            const Matrix4 pose = ComposeMatrix(center, FromAxisAngle(particle.spinAxis, particle.angle), Vector3(size));
            drawn.Append(_mesh->Data(), _mesh->Data().Part(0), pose, color);
            continue;
        }
        // Half the size, because x and y reach from the centre to an edge: size 2 at angle 0 gives
        // corners 1 to each side.
        const float cosine = std::cos(particle.angle * DegreesToRadians) * size * 0.5f;
        const float sine = std::sin(particle.angle * DegreesToRadians) * size * 0.5f;
        const Vector3 x = right * cosine + up * sine;
        const Vector3 y = up * cosine - right * sine;
        drawn.AddQuad({center - x - y, center - x + y, center + x + y, center + x - y}, uvs, color);
    }
    return {&_drawn, Matrix4(1.0f), _sprite ? _sprite->GetTexture().get() : nullptr};
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (_playsOnEnable) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    _particles.clear();
    _isEmitting = false;
    _isUnderWay = false;
    Renderer::OnDisable();
}

void ParticleSystem::OnLateFrame() {
    if (!_isUnderWay) {
        return;
    }
    const float seconds = _usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Moving comes first, so particles born in this frame keep age 0 and their starting place.
    Move(seconds);
    if (_isEmitting) {
        Emit(seconds);
    }
    MarkChanged();
    // Listeners called from Move may have disabled the system, which clears _isUnderWay. IsPlaying
    // asks the whole family, so a system that is done early waits for the others.
    if (_isUnderWay && !_isEmitting && _particles.empty() && !IsPlaying()) {
        Finish();
    }
}

Bounds ParticleSystem::ComputeBounds() const {
    if (_particles.empty()) {
        return {GetTransform().Position(), Vectors::Zero};
    }
    Bounds bounds{_particles.front().position, Vectors::Zero};
    float largest = 0.0f;
    for (const Particle& particle : _particles) {
        bounds.Encapsulate(particle.position);
        largest = std::max(largest, particle.size * _sizeOverLife.Evaluate(particle.age / particle.lifetime));
    }
    bounds = bounds.Transformed(ParticlesToWorld());
    // A turned quad measures up to 1.42 times its size across, so twice the largest size covers it
    // at any angle. It is added after the transform because sizes are already in world units.
    bounds.size += 2.0f * largest;
    return bounds;
}

void ParticleSystem::Begin() {
    // Playing again during emission changes nothing; once emission has stopped, it starts a new
    // run beside the particles still alive.
    if (IsActiveAndEnabled() && !_isEmitting) {
        _time = -_delay;
        _owedParticles = 0.0f;
        _isEmitting = true;
        _isUnderWay = true;
    }
}

void ParticleSystem::Emit(float seconds) {
    const float duration = std::max(_duration, MinDuration);
    const float from = _time;
    _time += seconds;
    const float until = _loops ? _time : std::min(_time, duration);
    EmitBursts(from, _time);

    // Time below zero is the delay and does not count. A frame of 0.5 s from time -0.25 at rate 50
    // counts 0.25 s and owes 12.5: 12 are spawned and 0.5 is carried over, so low rates still emit
    // at high frame rates.
    _owedParticles += std::max(_rate, 0.0f) * std::max(until - std::max(from, 0.0f), 0.0f);
    const float due = std::floor(_owedParticles);
    _owedParticles -= due;
    Spawn(SaturateToInt(due));

    if (_time >= duration) {
        _isEmitting = _loops;
        _time = std::fmod(_time, duration);
        if (_loops) {
            // The time has wrapped, for example from 1.25 to 0.25 at duration 1, so bursts at the
            // start of the new round are due now; the next frame begins at 0.25 and would miss
            // them.
            EmitBursts(0.0f, _time);
        }
    }
}

void ParticleSystem::EmitBursts(float from, float until) {
    for (const Burst& burst : _bursts) {
        // The end is excluded, because the next frame starts there and would fire the burst twice.
        if (burst.time >= from && burst.time < until) {
            Spawn(burst.count);
        }
    }
}

void ParticleSystem::Spawn(int count) {
    // Particles beyond the limit are dropped, not owed.
    count = std::min(count, std::max(_maxParticles, 0) - ParticleCount());
    if (!_emissionEnabled || count <= 0) {
        return;
    }
    const Transform& transform = GetTransform();
    // Prepare does not scale sizes by the matrix, so the object's scale goes in here; a mirrored
    // object must not give negative sizes.
    const float scale = std::abs(transform.WorldScale().x);
    for (int i = 0; i < count; ++i) {
        const Ray start = DrawStart();
        const Vector3 velocity = start.direction * Draw(_speed);
        // In world space the conversion happens once, at birth, so particles do not follow an
        // emitter that moves on.
        _particles.push_back({.position = _usesWorldSpace ? transform.PointToWorld(start.origin) : start.origin,
                              .velocity = _usesWorldSpace ? transform.VectorToWorld(velocity) : velocity,
                              .spinAxis = Random::OnUnitSphere(),
                              .color = _colors.Evaluate(Random::Value()),
                              .size = Draw(_size) * scale,
                              .angle = Draw(_rotation),
                              .spin = Draw(_spin),
                              .lifetime = std::max(Draw(_lifetime), MinDuration)});
    }
}

Ray ParticleSystem::DrawStart() const {
    switch (_shape) {
        case EmitterShape::Sphere: {
            const Vector3 point = Random::InsideUnitSphere();
            return {point * _radius, point};
        }
        case EmitterShape::Ring: {
            const Vector3 outwards = FromYaw(Random::Range(0.0f, 360.0f)) * Vectors::Forward;
            return {outwards * _radius, outwards};
        }
        case EmitterShape::Box: {
            const Vector3 share{Random::Value(), Random::Value(), Random::Value()};
            return {(share - 0.5f) * _boxSize, UpWithin(_angle)};
        }
        case EmitterShape::Cone:
            break;
    }
    return {OnGround(Random::InsideUnitCircle()) * _radius, UpWithin(_angle)};
}

void ParticleSystem::Move(float seconds) {
    // Acceleration is given in world space and has to match the space of the velocities.
    const Vector3 gain = (_usesWorldSpace ? _acceleration : GetTransform().VectorToLocal(_acceleration)) * seconds;
    // Exponential decay gives the same loss for two frames of 0.1 s as for one of 0.2 s.
    const float keptSpeed = std::exp(-std::max(_drag, 0.0f) * seconds);
    // Rays are cast from the particle's raw position, which is a world position only in this mode.
    const bool collides = _usesWorldSpace && _collidesWith != LayerMask();

    std::vector<HitGroup> groups;
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.angle += particle.spin * seconds;
        particle.velocity = (particle.velocity + gain) * keptSpeed;
        // A bounce sets the position itself and gives up the rest of the frame's travel.
        if (!collides || !Bounce(particle, seconds, groups)) {
            particle.position += particle.velocity * seconds;
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Listeners are called after the loop, since one that disables the system clears _particles,
    // which must not happen while they are being walked.
    for (const HitGroup& group : groups) {
        if (_reportsCollisions && group.object) {
            _collided.Raise(*group.object, group.hits);
        }
    }
}

bool ParticleSystem::Bounce(Particle& particle, float seconds, std::vector<HitGroup>& groups) const {
    const std::optional<RayHit> hit = Physics::CastRay(
        particle.position, particle.velocity, Length(particle.velocity) * seconds, _collidesWith, Triggers::Ignore);
    if (!hit) {
        return false;
    }
    const Ref<SceneObject> object = hit->collider->Owner();
    const auto found = std::ranges::find(groups, object, &HitGroup::object);
    HitGroup& group = found != groups.end() ? *found : groups.emplace_back(HitGroup{.object = object});
    group.hits.push_back({hit->point, particle.velocity});

    particle.position = hit->point + hit->normal * BounceClearance;
    particle.velocity = Reflect(particle.velocity, hit->normal) * _bounce;
    particle.spin *= _bounce;
    return true;
}

void ParticleSystem::Finish() {
    // Cleared before the event, so that a listener that plays the system again sets it anew; the
    // check below then leaves the object alone.
    _isUnderWay = false;
    _stopped.Raise();
    if (_isUnderWay || !IsAlive()) {
        return;
    }
    if (_atEnd == ParticleEnd::Deactivate) {
        Owner().SetActive(false);
    } else if (_atEnd == ParticleEnd::Destroy) {
        Destroy(Owner());
    }
}

Matrix4 ParticleSystem::ParticlesToWorld() const {
    return _usesWorldSpace ? Matrix4(1.0f) : GetTransform().LocalToWorld();
}

}  // namespace switchback
