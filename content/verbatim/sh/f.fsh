// The hit flash: adds a colour to a sprite without changing its shape.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec4 v_additiveColor;

void main() {
  vec4 texel = texture2D(u_texture, v_texCoord);
  vec4 color = texel * v_fragmentColor;
  // Callers pass values up to 255, so the tint saturates.
  vec3 tint = clamp(v_additiveColor.rgb, -1.0, 1.0) * texel.a;
  gl_FragColor = vec4(clamp(color.rgb + tint, 0.0, 1.0), color.a);
}
