declare module "virtual:line-icon-sprite" {
  /** The address of the content-hashed sprite file that holds each icon, by icon name. */
  export const spriteUrls: Readonly<Record<string, string>>;
  /** Each icon's class list, as lucide writes it, by icon name. */
  export const classNames: Readonly<Record<string, string>>;
}
