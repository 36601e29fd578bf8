// Fills the shadow map.

#ifdef VERTEX
void main() {
    gl_Position = ToClip(WorldPosition());
    // A caster on the light's side of the map is flattened onto it rather than cut off.
    gl_Position.z = max(gl_Position.z, -1.0);
}
#endif

#ifdef FRAGMENT
void main() {}
#endif
