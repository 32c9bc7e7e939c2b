// Hands an emscripten module a WebAssembly module compiled beforehand (as soon as its bytes
// arrived), through the module's instantiateWasm hook.

export const FromCompiled = (compiled) => (imports, receive) => {
  WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled));
  return {};
};
