declare module "virtual:line-icon-sprite" {
  /** The address of the sprite file, content-hashed. */
  export const spriteUrl: string;
  /** Each icon's class list, as lucide writes it, by icon name. */
  export const classNames: Readonly<Record<string, string>>;
}
